#include "gui/note/journal.h"

#include <QCoreApplication>

namespace velmora::gui {

Journal& Journal::session()
{
    static auto* journal = new Journal(QCoreApplication::instance());
    return *journal;
}

void Journal::add(std::shared_ptr<const Computation> computation)
{
    entries_.append(std::move(computation));
    emit changed(entries_.size());
}

} // namespace velmora::gui
