// The application-wide settings of the program: its name and title, and the
// window font, which the error box shares. The program, its window tests and
// its start-up benchmark all start through this.
#pragma once

class QApplication;

void setUpApplication(QApplication &app);
