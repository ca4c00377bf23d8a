// The main of every GUI test program: one QApplication, on the offscreen platform unless the
// environment names another, speaking English whatever the desktop's language (a test of
// another language chooses it), games hosted on the loopback address with the build's network
// module and sound with its sound module (unless the environment names others), then every test
// of the program.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
    // A game hosted from the window listens on 127.0.0.1 only.
    qputenv("ZINDARO_TEST_LOOPBACK", "1");
    if (qEnvironmentVariableIsEmpty("ZINDARO_NET_MODULE"))
        qputenv("ZINDARO_NET_MODULE", ZINDARO_NET_MODULE_FILE);
    if (qEnvironmentVariableIsEmpty("ZINDARO_SOUND_MODULE"))
        qputenv("ZINDARO_SOUND_MODULE", ZINDARO_SOUND_MODULE_FILE);
    QApplication App(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
