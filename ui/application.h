// The application-wide settings of the program: its name, title, desktop
// identity and icon, and the window font, which the error box shares. The
// program, its window tests and its start-up benchmark all start through this.
#pragma once

class QApplication;
class QFont;
class QIcon;

void setUpApplication(QApplication &app);

// The fixed layout's own font, whatever the platform theme proposes.
QFont layoutFont();
// The tool's icon at the sizes a window manager or task bar asks for.
QIcon applicationIcon();
