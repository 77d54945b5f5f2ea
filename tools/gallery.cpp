// Draws every page of every test to FOLDER/NAME-FormN.png. It needs no display.

#include "all_school_tests.h"
#include "page_template.h"
#include "toolkit/application.h"
#include "toolkit/page_window.h"
#include "toolkit/pixels.h"

#include <QDir>
#include <QPixmap>

#include <iostream>

using namespace runner;

int main(int argc, char** argv)
{
    // Text that is not a number converts to 0 and is refused below together with negative values.
    const double percent = argc > 2 ? QByteArray(argv[2]).toDouble() : 100;
    if (argc < 2 || argc > 3 || percent <= 0) {
        std::cerr << "Usage: gallery FOLDER [SCALING_IN_PERCENT]\n";
        return 2;
    }
    // Both variables must be set before the Application is constructed, since Qt reads them at
    // start-up. A SCALING_IN_PERCENT of 150 becomes a factor of 1.5.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100));
    const Application application("gallery");

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with its missing parents.
    folder.mkpath(".");
    for (const SchoolTest& test : all_school_tests()) {
        for (const PageName page : all_pages) {
            const QString file = folder.filePath(to_qt(test.name + "-" + name_of(page) + ".png"));
            // The first failed save ends the run; pictures already written stay.
            if (!PageWindow(make_page(page, test), {}).grab().save(file)) {
                std::cerr << "Cannot write " << file.toStdString() << "\n";
                return 1;
            }
        }
    }
}
