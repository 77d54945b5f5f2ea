// The benchmark's yardstick: a plain Qt window with one word, where a title page would stand.

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel word("Слово");
    word.setPalette(QPalette(Qt::white, Qt::cyan));
    const QSize size(571, 352);
    const QSize free = QApplication::primaryScreen()->size() - size;
    word.setGeometry({QPoint(free.width() / 2, free.height() / 3), size});
    word.show();
    return QApplication::exec();
}
