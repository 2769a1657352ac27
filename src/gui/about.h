// The About box: the program's icon, name and purpose, closed with OK.
#pragma once

#include <QDialog>

namespace trellin {

class TAboutBox : public QDialog {
  Q_OBJECT

public:
  explicit TAboutBox(QWidget* Parent = nullptr);
};

} // namespace trellin
