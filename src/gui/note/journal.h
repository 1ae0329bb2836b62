#pragma once

#include "gui/frame/computation.h"

#include <QList>
#include <QObject>

#include <memory>

namespace velmora::gui {

// Every computation of the session, in order, in memory only: nothing is
// written anywhere, and the journal ends with the program. The window keeps
// one and hands it to its pages.
class Journal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void add(std::shared_ptr<const Computation> computation);
    const QList<std::shared_ptr<const Computation>>& entries() const { return entries_; }
    qsizetype size() const { return entries_.size(); }

signals:
    void changed(qsizetype size);

private:
    QList<std::shared_ptr<const Computation>> entries_;
};

} // namespace velmora::gui
