#pragma once
// velantrix-cli run beside the Lab's tests: what the Lab shows must be what
// the CLI prints.

#include <QJsonObject>
#include <QString>
#include <string>
#include <vector>

// The standard output of velantrix-cli with args; fails the test unless it exits with status.
std::string Cli(const std::vector<std::string>& args, int status = 0);
// The same, a --json trace parsed.
QJsonObject CliJson(const std::vector<std::string>& args, int status = 0);
// "(x, y)" of a point object {"x": ..., "y": ...}.
QString PointOf(const QJsonValue& point);
