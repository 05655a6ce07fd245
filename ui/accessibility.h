// The window's own interfaces for screen readers, in place of Qt's for its
// single-line boxes, its body list and its detail boxes.
#pragma once

// Installs them for the whole program; once.
void installAccessibility();
