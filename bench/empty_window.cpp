// The least that a Qt program with a window costs. Prints a line when it has been painted.
#include <QApplication>
#include <QMainWindow>

#include <iostream>

class EmptyWindow : public QMainWindow {
    void paintEvent(QPaintEvent*) override { std::cout << "painted" << std::endl; }
};

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    EmptyWindow window;
    window.resize(840, 470); // zemvo's first size, since a window's pixels take memory
    window.show();
    return QApplication::exec();
}
