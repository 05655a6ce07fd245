// What the window tells screen readers of its changes: caret and selection
// moves only once a widget's focus was told, and a held step's texts once
// at its end.
#pragma once

// Puts the filter between the widgets' events and the platform; once.
void installAccessibleEventFilter();

// A held step's repeat: from its first repeat to its end, the texts and
// values it changes are not told; at its end each text that changed is told
// once, as one change from what it was.
void holdTextEvents();
void releaseTextEvents();
// Ends a hold whose field is going away, telling nothing.
void forgetTextEvents();
