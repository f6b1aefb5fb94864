/*
 * Runs the velantrix-cli executable for the Lab's tests and turns its output into text, JSON or a
 * point label for comparison.
 */
#include "tests/lab/CliJson.h"

#include <QJsonDocument>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/CliProcess.h"

std::string Cli(const std::vector<std::string>& args, int status) {
  // The process id keeps test processes running side by side from sharing output files.
  const std::string stem = ::testing::TempDir() + "lab_cli_" + std::to_string(::getpid());
  const RunResult run = RunProcess(VELANTRIX_CLI_PATH, args, stem);
  // A wrong status fails the test but does not stop it; the output is still returned.
  EXPECT_EQ(run.status, status) << run.err;
  return run.out;
}

QJsonObject CliJson(const std::vector<std::string>& args, int status) {
  const std::string out = Cli(args, status);
  // Text that is not JSON gives an empty object, so lookups in it find nothing.
  return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
}

QString PointOf(const QJsonValue& point) {
  return QStringLiteral("(%1, %2)").arg(point["x"].toString(), point["y"].toString());
}
