// What screen readers are told about the window's single-line boxes: their
// text, caret, selection and attribute runs, answered for every offset from
// 0 to the length and every boundary in bounded time, so that no question
// can hang the program; and each box under its own unique name.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// A span of text, [start, end).
struct TextSpan {
    int start = 0;
    int end = 0;
    bool operator==(const TextSpan &) const = default;
};

// The segment of the boundary's kind that holds the offset (clamped to the
// text); at the end of the text, the last segment, or an empty span for a
// character. The whole text for a line, a paragraph or no boundary.
TextSpan segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The segments just before and just after that one; empty at either end.
TextSpan segmentBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan segmentAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary);

class LineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    // Without the caption's "labelled by": a screen reader would speak the
    // short caption ("Radius (km)", "p") instead of the unique name.
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    // One run of no attributes that spans the whole text, wherever asked.
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QLineEdit *edit() const;
    QString shown() const;
    QString spanText(TextSpan span, int *startOffset, int *endOffset) const;
};

// Gives every single-line box of the program the interface above; once.
void installLineEditAccessibility();
