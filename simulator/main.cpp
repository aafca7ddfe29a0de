// zemvo-simulator LINK PROGRAM: runs a program with the demo camera behind a symbolic link.
#include "simulator/demo_card.h"

#include <QCoreApplication>
#include <QProcess>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zemvo-simulator LINK PROGRAM\n";
        return 2;
    }
    const std::filesystem::path link = argv[1];
    const QString program = QString::fromLocal8Bit(argv[2]);
    const QCoreApplication application(argc, argv);
    const simulator::Camera camera(simulator::demoCard(), simulator::Pace::lineRate);

    std::error_code error;
    std::filesystem::create_symlink(camera.devicePath(), link, error);
    if (error) {
        std::cerr << "zemvo-simulator: " << link.string() << ": " << error.message() << '\n';
        return 1;
    }
    // The link stays, dangling, so that its directory never falls back on the machine's ports.
    const int status = QProcess::execute(program);
    std::filesystem::remove(link, error);
    std::filesystem::create_symlink("unplugged", link, error);
    return status;
}
