#include "gui/frame/carried_from.h"

#include "calculations/worksheet.h"
#include "gui/help/explanation.h"
#include "gui/help/spoken_text.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

// The origin of a field's value, kept by the field itself: it ends with the
// field, and the first change of the field's text forgets it.
class CarryMark : public QObject {
public:
    explicit CarryMark(QLineEdit* field) : QObject(field)
    {
        QObject::connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (origin && text != origin->text)
                forget();
        });
    }

    void carry(const CarriedFrom& from)
    {
        auto* field = static_cast<QLineEdit*>(parent());
        if (!origin) {
            own_tooltip_ = field->toolTip();
            own_description_ = field->accessibleDescription();
        }
        origin = from;
        const QString text = french_typography(carried_text(from));
        field->setToolTip(text);
        // Units in words: a speech synthesizer spells « m³/s ».
        field->setAccessibleDescription(spoken_form(text));
    }

    std::optional<CarriedFrom> origin;

private:
    void forget()
    {
        auto* field = static_cast<QLineEdit*>(parent());
        origin.reset();
        field->setToolTip(own_tooltip_);
        field->setAccessibleDescription(own_description_);
    }

    QString own_tooltip_;
    QString own_description_;
};

// The field's mark, if it has one. (CarryMark has no meta-object of its own:
// findChild would take any child object for it.)
CarryMark* mark_of(const QWidget* field)
{
    const auto& children = field->children();
    for (QObject* child : children) {
        if (auto* mark = dynamic_cast<CarryMark*>(child))
            return mark;
    }
    return nullptr;
}

} // namespace

void mark_carried(QLineEdit* field, const CarriedFrom& from)
{
    CarryMark* mark = mark_of(field);
    if (!mark)
        mark = new CarryMark(field);
    mark->carry(from);
}

std::optional<CarriedFrom> carried_from(const QWidget* field)
{
    const CarryMark* mark = field ? mark_of(field) : nullptr;
    return mark ? mark->origin : std::nullopt;
}

QString carried_text(const CarriedFrom& from)
{
    const QString value = QString::fromStdString(calc::Worksheet::number_text(from.value));
    return u"Reporté "_s + of_page(from.page) + u" ("_s + (from.unit.isEmpty() ? value : value + u' ' + from.unit)
        + u')';
}

QString of_page(const QString& title)
{
    // Elided before a vowel, accented or not.
    const QChar first = title.isEmpty() ? QChar() : title.front().toLower();
    const QChar base = first.decompositionTag() == QChar::Canonical ? first.decomposition().front() : first;
    return (QStringView(u"aeiouy").contains(base) ? u"d'"_s : u"de "_s) + title;
}

} // namespace velmora::gui
