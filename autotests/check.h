#pragma once

// What all checks share.

#include "all_school_tests.h"
#include "toolkit/application.h"

#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(runner::PageName)

inline const runner::SchoolTest& school_test(const QString& name)
{
    const auto& tests = all_school_tests();
    const auto found = std::ranges::find(tests, name.toStdString(), &runner::SchoolTest::name);
    if (found == tests.end())
        qFatal("There is no school test named %s", qPrintable(name));
    return *found;
}

/// A table with one row to a program, in the column "program".
inline void add_program_rows()
{
    QTest::addColumn<QString>("program");
    for (const runner::SchoolTest& test : all_school_tests())
        QTest::newRow(test.name.c_str()) << QString::fromStdString(test.name);
}

/// Runs a check's cases in an application set up as the programs' is.
template <class Check>
int run_with_widgets(int argc, char** argv)
{
    const runner::Application application("check");
    Check check;
    return QTest::qExec(&check, argc, argv);
}
