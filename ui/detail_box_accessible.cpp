// The detail boxes for screen readers.
#include "detail_box_accessible.h"

#include <QPlainTextEdit>
#include <QTextCursor>

// Reads a plain text box's text, caret and selection straight from its text cursor at each query.
// Changes asked for by a screen reader are not carried out, since the base's empty setters stay in
// force.
DetailBoxAccessible::DetailBoxAccessible(QPlainTextEdit *box)
    : AccessibleText(box, QAccessible::EditableText) {}

QPlainTextEdit *DetailBoxAccessible::box() const {
    return static_cast<QPlainTextEdit *>(widget());
}

QString DetailBoxAccessible::shown() const {
    return box()->toPlainText();
}

QAccessible::State DetailBoxAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void DetailBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
    // Any index but 0, or no selection, leaves both offsets at 0.
    const QTextCursor cursor = box()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) return;
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int DetailBoxAccessible::selectionCount() const {
    return box()->textCursor().hasSelection() ? 1 : 0;
}

int DetailBoxAccessible::cursorPosition() const {
    return box()->textCursor().position();
}

// With five characters over two lines, a selection from 0 to 5 reads as one line; from 0 to 4, or
// with none, line by line. An empty box has no selection and so gives false.
bool DetailBoxAccessible::readsAsOneLine() const {
    const QTextCursor cursor = box()->textCursor();
    return cursor.hasSelection() && cursor.selectionStart() == 0 &&
           cursor.selectionEnd() == static_cast<int>(box()->toPlainText().size());
}
