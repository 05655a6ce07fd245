// The single-line boxes' accessible text. Each segment is found from the
// offset with one step back and one step forward of a boundary finder, so
// every question is answered in bounded time, at the end of the text too.
#include "line_edit_accessible.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "numeric_edit.h"

namespace {

bool spansWholeText(QAccessible::TextBoundaryType boundary) {
    return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary ||
           boundary == QAccessible::NoBoundary;
}

int clampedOffset(const QString &text, int offset) {
    return std::clamp(offset, 0, static_cast<int>(text.size()));
}

// A character is one code point: a surrogate pair stays whole.
TextSpan characterAt(const QString &text, int offset) {
    const int length = static_cast<int>(text.size());
    if (offset >= length) return {length, length};
    if (offset > 0 && text.at(offset).isLowSurrogate() && text.at(offset - 1).isHighSurrogate())
        --offset;
    const bool pair = offset + 1 < length && text.at(offset).isHighSurrogate() &&
                      text.at(offset + 1).isLowSurrogate();
    return {offset, offset + (pair ? 2 : 1)};
}

TextSpan segmentBetweenBoundaries(const QString &text, int offset,
                                  QTextBoundaryFinder::BoundaryType type) {
    const int length = static_cast<int>(text.size());
    QTextBoundaryFinder finder(type, text);
    // At the end of the text, the segment that ends there.
    finder.setPosition(offset == length ? std::max(length - 1, 0) : offset);
    int start = static_cast<int>(finder.position());
    if (!finder.isAtBoundary()) start = std::max(static_cast<int>(finder.toPreviousBoundary()), 0);
    finder.setPosition(start);
    int end = static_cast<int>(finder.toNextBoundary());
    if (end < 0 || end > length) end = length;
    return {start, end};
}

}  // namespace

TextSpan segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    offset = clampedOffset(text, offset);
    if (length == 0) return {0, 0};
    switch (boundary) {
        case QAccessible::CharBoundary:
            return characterAt(text, offset);
        case QAccessible::WordBoundary:
            return segmentBetweenBoundaries(text, offset, QTextBoundaryFinder::Word);
        case QAccessible::SentenceBoundary:
            return segmentBetweenBoundaries(text, offset, QTextBoundaryFinder::Sentence);
        default:
            return {0, length};
    }
}

TextSpan segmentBefore(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    if (spansWholeText(boundary)) return {0, 0};
    const TextSpan at = segmentAt(text, offset, boundary);
    if (at.start == 0) return {0, 0};
    return segmentAt(text, at.start - 1, boundary);
}

TextSpan segmentAfter(const QString &text, int offset, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    if (spansWholeText(boundary)) return {length, length};
    const TextSpan at = segmentAt(text, offset, boundary);
    if (at.end >= length) return {length, length};
    return segmentAt(text, at.end, boundary);
}

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit *LineEditAccessible::edit() const {
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::shown() const {
    return edit()->displayText();
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return shown();
    // A text that is not a number says which value the orbit is computed with.
    if (type == QAccessible::Description) {
        const auto *numeric = qobject_cast<const NumericEdit *>(widget());
        if (numeric != nullptr && numeric->warns()) return numeric->toolTip();
    }
    return QAccessibleWidget::text(type);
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

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> LineEditAccessible::relations(
    QAccessible::Relation match) const {
    auto all = QAccessibleWidget::relations(match);
    all.removeIf([](const auto &relation) { return relation.second == QAccessible::Label; });
    return all;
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

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const QString t = shown();
    const int start = clampedOffset(t, startOffset);
    edit()->setSelection(start, clampedOffset(t, endOffset) - start);
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(clampedOffset(shown(), position));
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const QString t = shown();
    const int start = clampedOffset(t, startOffset);
    const int end = std::max(start, clampedOffset(t, endOffset));
    return t.mid(start, end - start);
}

QString LineEditAccessible::spanText(TextSpan span, int *startOffset, int *endOffset) const {
    *startOffset = span.start;
    *endOffset = span.end;
    return shown().mid(span.start, span.end - span.start);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const {
    return spanText(segmentBefore(shown(), offset, boundaryType), startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const {
    return spanText(segmentAfter(shown(), offset, boundaryType), startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const {
    return spanText(segmentAt(shown(), offset, boundaryType), startOffset, endOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(shown().size());
}

// Where the box draws the character: its text, aligned in the box's text
// area, in the box's font (a text wider than the box is not scrolled here).
QRect LineEditAccessible::characterRect(int offset) const {
    const QLineEdit *e = edit();
    const QString t = shown();
    offset = clampedOffset(t, offset);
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

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const {
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

namespace {

QAccessibleInterface *lineEditFactory(const QString &className, QObject *object) {
    (void)className;
    if (auto *edit = qobject_cast<QLineEdit *>(object)) return new LineEditAccessible(edit);
    return nullptr;
}

}  // namespace

void installLineEditAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    (void)installed;
}
