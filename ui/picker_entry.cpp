// A picker's keys routed to the form's typing, and its value and text kept
// with what the typing holds.
#include "picker_entry.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

namespace {

// A place in characters (code points) as a place in the text's UTF-16 units.
int unitsAt(const QString &text, int characters) {
    // A surrogate pair is one character but two units: two characters in, a text that opens with
    // such a pair gives 3. A count past the end stops at the text's size.
    int at = 0;
    for (int k = 0; k < characters && at < text.size(); ++k)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return at;
}

std::string utf8(const QString &text) {
    return text.toStdString();
}

form::PickerNames namesOf(const QLocale &locale, const QString &format) {
    form::PickerNames names;
    for (int m = 1; m <= 12; ++m) {
        // QLocale counts months from 1, the arrays from 0.
        const auto i = static_cast<std::size_t>(m - 1);
        names.shortMonths[i] = utf8(locale.monthName(m, QLocale::ShortFormat));
        names.longMonths[i] = utf8(locale.monthName(m, QLocale::LongFormat));
    }
    // AP shows the locale's words in capitals, ap in small letters.
    const bool small = format.contains(QLatin1String("ap"));
    names.am = utf8(small ? locale.amText().toLower() : locale.amText().toUpper());
    names.pm = utf8(small ? locale.pmText().toLower() : locale.pmText().toUpper());
    const QString zero = locale.zeroDigit();
    // Read as UCS-4, because a locale's zero may lie outside the 16-bit range; an empty one falls
    // back to the ASCII digit.
    names.zeroDigit = zero.isEmpty() ? U'0' : static_cast<char32_t>(zero.toUcs4().value(0, U'0'));
    return names;
}

}  // namespace

PickerEntry::PickerEntry(QDateTimeEdit *picker, QLineEdit *edit) : picker_(picker), edit_(edit) {
    // With the picker as context the connection ends when the picker goes. The lambda holds this,
    // so the entry has to live as long as the picker can still signal.
    QObject::connect(picker_, &QDateTimeEdit::dateTimeChanged, picker_, [this] { follow(); });
}

void PickerEntry::applyFormat(const QString &format, const QLocale &locale) {
    // The typing is built anew, so a part half typed is dropped and the picker's value fills it
    // again. Until the first call typing_ is empty, and keys, clicks and focus changes do nothing
    // here.
    typing_.emplace(form::pickerLayoutOf(utf8(format), namesOf(locale, format)));
    typing_->show(valuesOfPicker());
}

form::EpochParts PickerEntry::valuesOfPicker() const {
    const QDate d = picker_->date();
    const QTime t = picker_->time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

form::PickerPart PickerEntry::part() const {
    if (!typing_ || typing_->layout().parts.empty()) return form::PickerPart::Year;
    return typing_->layout().parts[static_cast<std::size_t>(typing_->part())].part;
}

void PickerEntry::follow() {
    // Setting the picker in apply() signals straight back to here; without applying_ that would
    // load the picker's value over the typing in progress.
    if (applying_ || !typing_) return;
    typing_->show(valuesOfPicker());
    if (picker_->hasFocus()) showText();
}

void PickerEntry::apply() {
    // Only the half the layout shows is set, so a time picker keeps its date and a date picker its
    // time. While the typing is not valid the picker keeps its last value, and just the text is
    // refreshed.
    if (typing_->valid()) {
        const form::EpochParts &v = typing_->values();
        applying_ = true;
        if (typing_->layout().isDate()) {
            picker_->setDate(QDate(v.year, v.month, v.day));
        } else {
            picker_->setTime(QTime(v.hour, v.minute, v.second, v.millisecond));
        }
        applying_ = false;
    }
    showText();
}

void PickerEntry::showText() {
    const form::ShownPicker shown = typing_->shown();
    const QString text = QString::fromStdString(shown.text);
    // The picker is not told: the text may hold a part still being typed.
    const QSignalBlocker quiet(edit_);
    // setText() would move the caret and clear the undo history, so an equal text is left alone.
    if (edit_->text() != text) edit_->setText(text);
    const int part = typing_->part();
    if (part < static_cast<int>(shown.spans.size())) {
        // Spans count characters and the line edit counts UTF-16 units, so both ends are
        // converted: two digits made of surrogate pairs select four units.
        const auto [start, length] = shown.spans[static_cast<std::size_t>(part)];
        const int from = unitsAt(text, start);
        edit_->setSelection(from, unitsAt(text, start + length) - from);
    }
    if (part != toldPart_) {
        // Noted before the callback, so that a callback leading back here does not tell the same
        // part twice. The initial -1 makes the first part shown count as entered.
        toldPart_ = part;
        if (onPartEntered) onPartEntered(this->part());
    }
}

void PickerEntry::enter(int part) {
    const int parts = static_cast<int>(typing_->layout().parts.size());
    // Moves past either end stay put: with three parts, Right in part 2 asks for 3 and gets 2,
    // Left in part 0 asks for -1 and gets 0.
    typing_->enter(std::clamp(part, 0, parts - 1));
    showText();
}

void PickerEntry::focusIn(bool forward, bool backward) {
    if (!typing_) return;
    typing_->show(valuesOfPicker());
    if (forward) {
        enter(0);
    } else if (backward) {
        enter(static_cast<int>(typing_->layout().parts.size()) - 1);
    } else {
        showText();
    }
}

void PickerEntry::finish() {
    if (!typing_) return;
    // Kept before showText() overwrites the line, since a refusal reports both this text and the
    // one restored.
    const QString typed = edit_->text();
    typing_->finish();
    if (typing_->valid()) {
        apply();
        return;
    }
    typing_->show(valuesOfPicker());
    showText();
    if (onTextRefused) onTextRefused(typed, edit_->text());
}

int PickerEntry::partAtCaret() const {
    const form::ShownPicker shown = typing_->shown();
    const QString text = edit_->text();
    // The caret sits at the end of a selected part, which can already be the start of the next
    // one, so the selection's start decides.
    const int at = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    int part = 0;
    for (std::size_t i = 1; i < shown.spans.size(); ++i) {
        // The last part starting at or before the caret wins: with starts 0, 3 and 6, a caret at 4
        // gives part 1, and one at 2, on the separator, part 0.
        if (at >= unitsAt(text, shown.spans[i].first)) part = static_cast<int>(i);
    }
    return part;
}

// The caret moved by other means than the typing's (a selection by the
// mouse, the picker's own section): its part is entered.
void PickerEntry::followCaret() {
    // A whole-text selection points at no single part and would read as part 0, so the typing's
    // own part stands.
    if (edit_->hasSelectedText() && edit_->selectedText() == edit_->text()) return;
    const int part = partAtCaret();
    if (part != typing_->part()) typing_->enter(part);
}

void PickerEntry::click() {
    if (!typing_) return;
    enter(partAtCaret());
}

void PickerEntry::step(int steps) {
    if (!typing_) return;
    followCaret();
    typing_->step(steps);
    apply();
}

void PickerEntry::paste() {
    const QString pasted = QApplication::clipboard()->text();
    // The typing is untouched until the text has been read, so a refused paste just shows again
    // what it held.
    const auto read = form::readPickerText(typing_->layout(), utf8(pasted), valuesOfPicker());
    if (!read) {
        showText();
        if (onTextRefused) onTextRefused(pasted, edit_->text());
        return;
    }
    typing_->show(*read);
    apply();
}

bool PickerEntry::keyPress(QKeyEvent *event) {
    if (!typing_) return false;
    // Checked ahead of the modifiers, because the usual paste shortcut holds Ctrl and would be
    // handed back below.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    followCaret();
    const int last = static_cast<int>(typing_->layout().parts.size()) - 1;
    const bool shifted = modifiers & Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (shifted) return false;  // a selection is the line's own
            // The part being left is closed first, so a short entry can still reach the picker
            // before the move.
            typing_->finish();
            if (typing_->valid()) apply();
            enter(event->key() == Qt::Key_Home   ? 0
                  : event->key() == Qt::Key_End  ? last
                  : event->key() == Qt::Key_Left ? typing_->part() - 1
                                                 : typing_->part() + 1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            step(event->key() == Qt::Key_Up ? 1 : -1);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            step(event->key() == Qt::Key_PageUp ? 10 : -10);
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            // No apply(): the picker keeps its value while the part stands empty.
            typing_->clearPart();
            showText();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finish();
            return true;
        default:
            break;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    // Read before apply(), which selects a single part again.
    const bool overWhole = edit_->hasSelectedText() && edit_->selectedText() == edit_->text();
    const bool taken = typing_->type(utf8(text), overWhole);
    apply();
    if (!taken) {
        QApplication::beep();
        if (onKeyRefused) onKeyRefused();
    }
    // A refused key counts as handled too, otherwise the picker would act on it itself.
    return true;
}
