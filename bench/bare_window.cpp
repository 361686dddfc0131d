// The toolkit's floor for start-up: a plain Qt window with the same menu
// tree, the same client size and a 300 x 300 picture, and nothing else.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare window"));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&MENU"));
  menu->addAction(QStringLiteral("&Clear"));
  menu->addSeparator();
  menu->addAction(QStringLiteral("E&xit"));
  QMenu* letters = window.menuBar()->addMenu(QStringLiteral("&1.first"));
  for (const char* letter :
       {"A", "a", "B", "b", "C", "D", "d", "E", "e", "F", "f", "G", "H", "J", "K", "L", "M",
        "m", "N", "n", "P", "Q", "R", "S", "T", "t", "U", "V", "W", "X", "Y", "y", "Z"}) {
    letters->addAction(QString::fromLatin1(letter));
  }
  QMenu* digits = window.menuBar()->addMenu(QStringLiteral("&2.second"));
  for (int digit = 1; digit <= 9; ++digit) {
    digits->addAction(QString::number(digit));
  }
  digits->setEnabled(false);

  auto* client = new QWidget(&window);
  auto* picture = new QLabel(client);
  picture->setGeometry(24, 104, 300, 300);
  picture->setPixmap(QPixmap(QStringLiteral(":/chart.jpg")));
  window.setCentralWidget(client);
  window.resize(356, 421 + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
