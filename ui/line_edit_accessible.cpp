// The single-line boxes' caret, selection and character boxes for screen
// readers; their text and segments are the shared ones.
#include "line_edit_accessible.h"

#include <QLineEdit>

#include "numeric_edit.h"

LineEditAccessible::LineEditAccessible(QLineEdit *edit, QAccessible::Role role)
    : AccessibleText(edit, role) {}

QLineEdit *LineEditAccessible::edit() const {
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::shown() const {
    return edit()->displayText();
}

QString LineEditAccessible::text(QAccessible::Text type) const {
    // A text that is not a number says which value the orbit is computed with.
    if (type == QAccessible::Description) {
        const auto *numeric = qobject_cast<const NumericEdit *>(widget());
        if (numeric != nullptr && numeric->warns()) return numeric->toolTip();
    }
    return AccessibleText::text(type);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectableText = true;
    if (edit()->isReadOnly()) {
        s.readOnly = true;
    } else {
        s.editable = true;
    }
    return s;
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const int start = clamped(startOffset);
    edit()->setSelection(start, clamped(endOffset) - start);
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(clamped(position));
}

// Where the box draws the character: its text, aligned in the box's text
// area, in the box's font (a text wider than the box is not scrolled here).
QRect LineEditAccessible::characterRect(int offset) const {
    const QLineEdit *e = edit();
    const QString t = shown();
    offset = clamped(offset);
    const QFontMetrics metrics = e->fontMetrics();
    constexpr int kFrameAndMargin = 4;  // the frame and the box's own margin
    const QRect area = e->contentsRect()
                           .marginsRemoved(e->textMargins())
                           .adjusted(kFrameAndMargin, 0, -kFrameAndMargin, 0);
    const int width = metrics.horizontalAdvance(t);
    const int left = (e->alignment() & Qt::AlignRight) ? area.right() - width : area.left();
    const int x = left + metrics.horizontalAdvance(t.left(offset));
    const int w = offset < t.size() ? metrics.horizontalAdvance(t.mid(offset, 1)) : 1;
    const int y = area.top() + (area.height() - metrics.height()) / 2;
    return {e->mapToGlobal(QPoint(x, y)), QSize(w, metrics.height())};
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    (void)endIndex;
    setCursorPosition(startIndex);
}
