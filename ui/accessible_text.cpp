// Segments of a control's text for screen readers, and the text interface
// built on them.
#include "accessible_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Cuts a control's shown text into half-open spans and answers a screen reader's text queries from
// them. For a query by boundary, readAs may first turn a line into the whole text; segmentBefore,
// segmentAt or segmentAfter then finds the span, and spanText reports its two offsets and returns
// the cut. Nothing is cached: shown() is asked again at each step, so it must give the same text
// throughout one query. Offsets count UTF-16 units, as QString does, and are clamped before use.
bool spansWholeText(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::NoBoundary;
}

int clampedOffset(const QString &text, int offset) {
    return std::clamp(offset, 0, static_cast<int>(text.size()));
}

// A character is one code point: a surrogate pair stays whole.
TextSpan characterAt(const QString &text, int offset) {
    const int length = static_cast<int>(text.size());
    // Comes first, as there is no unit to read at the end of the text.
    if (offset >= length) return {length, length};
    // With "a", an emoji and "b", four units in all, offset 2 is the emoji's low half: it steps
    // back to 1 and gives [1, 3). A half without its partner counts as a character by itself.
    if (offset > 0 && text.at(offset).isLowSurrogate() && text.at(offset - 1).isHighSurrogate())
        --offset;
    const bool pair = offset + 1 < length && text.at(offset).isHighSurrogate() &&
                      text.at(offset + 1).isLowSurrogate();
    return {offset, offset + (pair ? 2 : 1)};
}

// Needs a text that is not empty, which segmentAt sees to. The words of "ab cd" break at 0, 2, 3
// and 5, so offset 4 steps back to 3 and on to 5, while the space is a segment of its own, [2, 3).
TextSpan segmentBetweenBoundaries(const QString &text, int offset,
                                  QTextBoundaryFinder::BoundaryType type) {
    const int length = static_cast<int>(text.size());
    QTextBoundaryFinder finder(type, text);
    // At the end of the text, the segment that ends there.
    finder.setPosition(offset == length ? std::max(length - 1, 0) : offset);
    int start = static_cast<int>(finder.position());
    // An offset already on a boundary starts its own segment; stepping back from there would give
    // the one before.
    if (!finder.isAtBoundary()) start = std::max(static_cast<int>(finder.toPreviousBoundary()), 0);
    finder.setPosition(start);
    int end = static_cast<int>(finder.toNextBoundary());
    // The finder answers -1 when no boundary follows; the segment then runs to the end.
    if (end < 0 || end > length) end = length;
    return {start, end};
}

// A line runs to just after its line feed; at the end of the text, the
// last line.
TextSpan lineAt(const QString &text, int offset) {
    const int length = static_cast<int>(text.size());
    const int from = std::min(offset, length - 1);
    // Searching from one before the offset keeps a line feed in the line it ends: with "ab", a
    // line feed and "cd", offset 2 gives [0, 3) and offset 3 gives [3, 5). Offset 0 skips the
    // search, since lastIndexOf takes -1 as the last character.
    const int start =
        from > 0 ? static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), from - 1)) + 1 : 0;
    const int feed = static_cast<int>(text.indexOf(QLatin1Char('\n'), start));
    return {start, feed < 0 ? length : feed + 1};
}

}  // namespace

TextSpan segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    offset = clampedOffset(text, offset);
    // The helpers below rely on this: with no text, lineAt would work from offset -1.
    if (length == 0) return {0, 0};
    switch (boundary) {
        case QAccessible::CharBoundary:
            return characterAt(text, offset);
        case QAccessible::WordBoundary:
            return segmentBetweenBoundaries(text, offset, QTextBoundaryFinder::Word);
        case QAccessible::SentenceBoundary:
            return segmentBetweenBoundaries(text, offset, QTextBoundaryFinder::Sentence);
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            return lineAt(text, offset);
        default:
            return {0, length};
    }
}

TextSpan segmentBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    if (spansWholeText(boundary)) return {0, 0};
    const TextSpan at = segmentAt(text, offset, boundary);
    if (at.start == 0) return {0, 0};
    // The unit just before this segment lies in the previous one, wherever in that one it falls.
    // For the words of "ab cd", offset 4 is in [3, 5), so offset 2 is looked up and the space
    // comes back.
    return segmentAt(text, at.start - 1, boundary);
}

TextSpan segmentAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    if (spansWholeText(boundary)) return {length, length};
    const TextSpan at = segmentAt(text, offset, boundary);
    if (at.end >= length) return {length, length};
    // Spans are half-open, so the end of this one is the first offset of the next.
    return segmentAt(text, at.end, boundary);
}

AccessibleText::AccessibleText(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void *AccessibleText::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is the second base and may lie at another address than the object, so the
    // pointer must be converted before it becomes a void pointer.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleText::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return shown();
    return QAccessibleWidget::text(type);
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> AccessibleText::relations(
    QAccessible::Relation match) const {
    auto all = QAccessibleWidget::relations(match);
    all.removeIf([](const auto &relation) { return relation.second == QAccessible::Label; });
    return all;
}

int AccessibleText::clamped(int offset) const {
    return clampedOffset(shown(), offset);
}

// Both offsets are written even with nothing selected, so that the caller never reads unset
// values.
void AccessibleText::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    (void)selectionIndex;
    *startOffset = *endOffset = 0;
}

int AccessibleText::selectionCount() const {
    return 0;
}

void AccessibleText::addSelection(int startOffset, int endOffset) {
    // Goes through the virtual setSelection, so a control that overrides that one gets this one
    // too.
    setSelection(0, startOffset, endOffset);
}

void AccessibleText::removeSelection(int selectionIndex) {
    (void)selectionIndex;
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset) {
    (void)selectionIndex;
    (void)startOffset;
    (void)endOffset;
}

int AccessibleText::cursorPosition() const {
    return 0;
}

void AccessibleText::setCursorPosition(int position) {
    (void)position;
}

QString AccessibleText::text(int startOffset, int endOffset) const {
    const int start = clamped(startOffset);
    // A reversed pair gives an empty text. Without the maximum, 3 and 2 would hand mid a length of
    // -1, which means all the rest.
    const int end = std::max(start, clamped(endOffset));
    return shown().mid(start, end - start);
}

QString AccessibleText::spanText(TextSpan span, int *startOffset, int *endOffset) const {
    *startOffset = span.start;
    *endOffset = span.end;
    return shown().mid(span.start, span.end - span.start);
}

QAccessible::TextBoundaryType AccessibleText::readAs(QAccessible::TextBoundaryType boundary) const {
    const bool line =
        boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary;
    // As one line, a line query at any offset gets the whole text, and the lines before and after
    // are empty; characters, words and sentences are cut as usual.
    return line && readsAsOneLine() ? QAccessible::NoBoundary : boundary;
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const {
    return spanText(segmentBefore(shown(), offset, readAs(boundaryType)), startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const {
    return spanText(segmentAfter(shown(), offset, readAs(boundaryType)), startOffset, endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int *startOffset, int *endOffset) const {
    return spanText(segmentAt(shown(), offset, readAs(boundaryType)), startOffset, endOffset);
}

int AccessibleText::characterCount() const {
    return static_cast<int>(shown().size());
}

QRect AccessibleText::characterRect(int offset) const {
    (void)offset;
    return {};
}

int AccessibleText::offsetAtPoint(const QPoint &point) const {
    (void)point;
    return -1;
}

void AccessibleText::scrollToSubstring(int startIndex, int endIndex) {
    (void)startIndex;
    (void)endIndex;
}

QString AccessibleText::attributes(int offset, int *startOffset, int *endOffset) const {
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
