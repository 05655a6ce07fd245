// The numeric input widget: a right-aligned line edit that mirrors one
// NumericField of the form, filters typed keys through it, steps with the
// arrow keys or its diagonal spin button, and reports a leave of the focus.
#pragma once

#include <QLineEdit>
#include <QTimer>

namespace form {
class NumericField;
}

class SpinButton;

class NumericEdit : public QLineEdit {
    Q_OBJECT

public:
    NumericEdit(const form::NumericField &field, QWidget *parent);
    ~NumericEdit() override;

    // Shows the field's text when it differs from what is shown, and marks a
    // text that is not a number.
    void mirror();
    // The value a screen reader is given: the field's, as a double.
    double spokenValue() const;
    const form::NumericField &field() const { return field_; }
    // Whether the shown text is marked as not a number.
    bool warns() const { return warning_; }
    // Ends a held key's or spin button's repeat (an error box is about to
    // take over).
    void stopRepeat();
    // The tooltip while the text is a number; a marked text keeps its own
    // until it is a number again.
    void setDescription(const QString &tip);

Q_SIGNALS:
    // A typed key the field does not take, which beeps.
    void keyRefused();
    // The user changed the text (keystroke, paste, cut, undo).
    void userEdited(const QString &text);
    void stepRequested(int direction);  // +1 up, -1 down
    void left();                        // the focus moved to another control

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SpinButton;
    void spinPressed();
    // Whether typed text is let in; a refusal beeps and is reported.
    bool acceptsTyped(const QString &typed);
    // A step asked for. A repeat, and steps closer together than a run's
    // gap (quick presses, or a repeat a busy machine did not mark), are a
    // run: its first step is told at once, the rest only when it ends, once.
    void step(int direction, bool repeated);
    void endHold();
    void tellValue();
    void updateWarning();
    void showWarning(bool warning);

    const form::NumericField &field_;
    SpinButton *spin_;
    bool warning_ = false;
    bool holding_ = false;  // a run of steps is being held back
    // Ends a run: no step for this long.
    static constexpr int kRunGapMs = 300;
    QTimer runEnd_{this};
    QString description_;  // the tooltip while the text is a number
};

// A square at the right end of the field split along its diagonal: the
// upper-left half steps up, the lower-right half down. Holding it repeats the
// step at the field's repeat times while the pointer stays on the half.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(NumericEdit *edit);
    void stopRepeat();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int halfAt(QPoint position) const;  // +1 upper-left, -1 lower-right, 0 outside
    void repeat();

    NumericEdit *edit_;
    QTimer timer_{this};  // a child, named "repeat", so tests can drive it
    int pressed_ = 0;
    bool onPressedHalf_ = false;
};
