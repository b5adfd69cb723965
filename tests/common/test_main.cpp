// The main of every GoogleTest binary. Study messages are posted events, so there is an
// application object; GoogleTest takes its own options out of the command line first.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
