#include <QCoreApplication>
#include <gtest/gtest.h>

// Entry point of the tests of the logic: an application object without a window
// system, so they need no display and no platform plugin.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
