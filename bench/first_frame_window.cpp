// Start-up of Tarvelo's window: built, shown, first frame, exit.
#include "first_frame.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app);
    TfrmMain window;
    return showUntilFirstFrame(window);
}
