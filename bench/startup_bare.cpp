// A bare Qt window with a menu bar, the size of the program's board, ending as soon as it
// has been painted: what quinrol-bench-startup measures the program's start-up against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "QuitWhenPainted.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&Game", "Pla&yers", "&Coach", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    window.setCentralWidget(new QWidget);
    window.resize(602, 438);
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
