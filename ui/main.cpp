// The program's entry: the application titled "Tarvelo" and its one window,
// centred on the screen with the focus in the body list.
#include <QApplication>

#include "application.h"
#include "main_window.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app);

    TfrmMain frmMain;
    frmMain.centreOnScreen();
    frmMain.show();
    return QApplication::exec();
}
