/*
 * Appends a computation, then signals the size that already counts it.
 */
#include "gui/note/journal.h"

namespace velmora::gui {

void Journal::add(std::shared_ptr<const Computation> computation)
{
    entries_.append(std::move(computation));
    emit changed(entries_.size());
}

} // namespace velmora::gui
