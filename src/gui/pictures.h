// The pictures of the two windows, drawn in code when the program starts.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace trellin {

/// An open yellow folder, with a greyed image for the disabled button.
QIcon OpenFolderIcon();

/// A green triangle pointing right.
QIcon ReformIcon();

/// A door, with a greyed image for the disabled button.
QIcon DoorIcon();

/// A green tick for the About box's OK button.
QIcon OkIcon();

/// The program's 32 x 32 icon: BEGIN, PASCAL; in red, DELPHI; in blue, END.
QPixmap MainIcon();

} // namespace trellin
