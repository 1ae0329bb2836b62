#pragma once

#include "gui/frame/computation.h"
#include "gui/note/title_block.h"

#include <QList>
#include <QObject>

#include <memory>

namespace velmora::gui {

// Every computation of the session, in order, and the title block of its
// notes, in memory only: nothing is written anywhere, and the journal ends
// with the program. The window keeps one and hands it to its pages.
class Journal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void add(std::shared_ptr<const Computation> computation);
    const QList<std::shared_ptr<const Computation>>& entries() const { return entries_; }
    qsizetype size() const { return entries_.size(); }

    const TitleBlock& title_block() const { return title_block_; }
    void set_title_block(const TitleBlock& block) { title_block_ = block; }

signals:
    void changed(qsizetype size);

private:
    QList<std::shared_ptr<const Computation>> entries_;
    TitleBlock title_block_;
};

} // namespace velmora::gui
