#include "gui/frame/carried_from.h"

#include "calculations/worksheet.h"
#include "gui/help/explanation.h"
#include "gui/help/spoken_text.h"

#include <QHash>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

class CarryMark;

// The fields that hold a mark, each with it: a page's record asks every
// row at every computation, and looking through a field's children for one
// cost about 0.1 µs a row.
QHash<const QWidget*, CarryMark*>& marks()
{
    static QHash<const QWidget*, CarryMark*> all;
    return all;
}

// The origin of a field's value, kept by the field itself: it ends with the
// field, and the first change of the field's text forgets it.
class CarryMark : public QObject {
public:
    explicit CarryMark(QLineEdit* field) : QObject(field), field_(field)
    {
        marks().insert(field, this);
        QObject::connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (origin && text != origin->text)
                forget();
        });
    }
    ~CarryMark() override { marks().remove(field_); }
    CarryMark(const CarryMark&) = delete;
    CarryMark& operator=(const CarryMark&) = delete;

    void carry(const CarriedFrom& from)
    {
        auto* field = static_cast<QLineEdit*>(parent());
        if (!origin) {
            own_tooltip_ = field->toolTip();
            own_description_ = field->accessibleDescription();
        }
        origin = std::make_shared<const CarriedFrom>(from);
        const QString text = french_typography(carried_text(from));
        field->setToolTip(text);
        // Units in words: a speech synthesizer spells « m³/s ».
        field->setAccessibleDescription(spoken_form(text));
    }

    std::shared_ptr<const CarriedFrom> origin;

private:
    void forget()
    {
        auto* field = static_cast<QLineEdit*>(parent());
        origin.reset();
        field->setToolTip(own_tooltip_);
        field->setAccessibleDescription(own_description_);
    }

    const QWidget* field_;
    QString own_tooltip_;
    QString own_description_;
};

CarryMark* mark_of(const QWidget* field)
{
    return marks().value(field, nullptr);
}

} // namespace

void mark_carried(QLineEdit* field, const CarriedFrom& from)
{
    CarryMark* mark = mark_of(field);
    if (!mark)
        mark = new CarryMark(field);
    mark->carry(from);
}

std::shared_ptr<const CarriedFrom> carried_from(const QWidget* field)
{
    const CarryMark* mark = field ? mark_of(field) : nullptr;
    return mark ? mark->origin : nullptr;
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
