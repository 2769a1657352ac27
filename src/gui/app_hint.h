// The application hint: the one help text of the program that the status bar
// shows, fed by menu items, tool buttons and progress reports.
#pragma once

#include <QObject>
#include <QString>

namespace trellin {

class TApplicationHint : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;

  const QString& Hint() const { return Text; }

  /// Sets the hint; HintChanged fires only when the text differs.
  void SetHint(const QString& NewHint);

signals:
  void HintChanged();

private:
  QString Text;
};

} // namespace trellin
