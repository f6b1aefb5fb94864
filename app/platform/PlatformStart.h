#pragma once
// The Qt application behind the platform, with the platform's style and font.

#include <memory>

class QApplication;

std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv);
