// The Now button: pressed by a click, Space, Enter while it has the focus,
// or its access key, which presses it at once (Qt would animate the press
// and click later). It is never the window's default button.
#pragma once

#include <QPushButton>

class NowButton : public QPushButton {
    Q_OBJECT

public:
    NowButton(const QString &caption, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
