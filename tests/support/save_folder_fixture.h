// A fixture's own save file, Brenvik.dat in a temporary folder that goes with the test.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include <gtest/gtest.h>

namespace brenvik::testing {

class SaveFolderFixture : public ::testing::Test {
 protected:
  std::string SavePath() const {
    return dir_.filePath(QStringLiteral("Brenvik.dat")).toStdString();
  }

  void WriteSaveFile(const std::string& bytes) const {
    QFile file(QString::fromStdString(SavePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
  }

  // Empty when there is no file.
  std::string ReadSaveFile() const {
    QFile file(QString::fromStdString(SavePath()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string{};
  }

  bool SaveFileExists() const { return QFile::exists(QString::fromStdString(SavePath())); }

  QTemporaryDir dir_;
};

}  // namespace brenvik::testing
