// What screen readers are told of a control's text: its segments at every
// offset from 0 to the length and every boundary, answered in bounded time
// (one step back and one forward of a boundary finder, at the end of the
// text too), and one attribute run over the whole text, so that no value is
// spoken short. The controls' own interfaces build on it.
#pragma once

#include <QAccessibleWidget>

// A span of text, [start, end).
struct TextSpan {
    int start = 0;
    int end = 0;
    bool operator==(const TextSpan &) const = default;
};

// The segment of the boundary's kind that holds the offset (clamped to the
// text); at the end of the text, the last segment, or an empty span for a
// character. A line or a paragraph runs to just after its line feed, so a
// single-line box's value is one line; no boundary is the whole text.
TextSpan segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
// The segments just before and just after that one; empty at either end.
TextSpan segmentBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary);
TextSpan segmentAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary);

// A widget whose text a screen reader reads: by default with no caret, no
// selection and no character boxes, which a control that has them adds.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleText(QWidget *widget, QAccessible::Role role);

    // The text shown.
    virtual QString shown() const = 0;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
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

protected:
    // The offset within the shown text.
    int clamped(int offset) const;
    // Whether its lines are read as one for now.
    virtual bool readsAsOneLine() const { return false; }

private:
    QString spanText(TextSpan span, int *startOffset, int *endOffset) const;
    QAccessible::TextBoundaryType readAs(QAccessible::TextBoundaryType boundary) const;
};
