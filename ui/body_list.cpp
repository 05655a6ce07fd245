// The body list's entries and its wheel.
#include "body_list.h"

#include <QWheelEvent>

#include "list_accessible.h"
#include "orbit/reference_bodies.h"

BodyList::BodyList(QWidget *parent) : QComboBox(parent) {
    for (const std::string_view name : orbit::kBodyNames)
        addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    setMaxVisibleItems(orbit::kBodyCount);
    setFocusPolicy(Qt::StrongFocus);
    announceListChanges(this);
}

// A scroll over an unfocused list changes nothing.
void BodyList::wheelEvent(QWheelEvent *event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
