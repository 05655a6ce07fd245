// The window's own interfaces for screen readers, in place of Qt's for its
// single-line boxes, its body list and its detail boxes.
#pragma once

// Installs them for the whole program; once.
void installAccessibility();

// A held step's repeat: from its first repeat to its end, the texts and
// values it changes are not told; at its end each text that changed is told
// once, as one change from what it was.
void holdTextEvents();
void releaseTextEvents();
// Ends a hold whose field is going away, telling nothing.
void forgetTextEvents();
