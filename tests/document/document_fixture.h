// A document workspace over real files in a temporary folder.
#pragma once

#include "fake_document_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel::testing {

// Runs the real DocumentCommands against a fake host and platform, with documents and the error
// log as real files in a temporary folder. A test fills the panes and queues dialog answers, calls
// a command, then looks at the host, the files and the boxes shown. A reported failure has to
// appear both as a box and as a log line.
class DocumentFixture : public ::testing::Test {
protected:
    DocumentFixture()
        : platform(fake.platform()), host(platform, dir.path(), Regional::russian()),
          commands(host, platform, Regional::russian(), dir.path()) {}

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    // A failed ASSERT leaves only this helper; the calling test carries on.
    static void writeBytes(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray readBytes(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<missing>");
        return f.readAll();
    }

    // Sets path and caption together without touching the disk, so the file need not exist.
    void setDocument(const QString& file) {
        host.settings().DocumentPath = documentPathField(file);
        host.caption = documentCaption(host.settings().DocumentPath);
    }
    QString documentPath() const {
        // The cast is needed because settings() is not const; the padding is trimmed so that the
        // result compares with a plain path.
        return trimTrailingSpaces(const_cast<FakeDocumentHost&>(host).settings().DocumentPath);
    }

    // The error message boxes shown by writeerror, in order.
    std::vector<QString> errorBoxes() const {
        std::vector<QString> out;
        for (const auto& b : fake.prompts.messages())
            if (b.icon == MsgIcon::Critical)
                out.push_back(b.text);
        return out;
    }
    // Lines of the error log, without their line ends.
    QStringList logLines() const {
        const QString text = QString::fromLatin1(readBytes(path(QStringLiteral("error.txt"))));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // Text ending in CR LF splits into one empty piece too many, and an empty log into a
        // single empty piece.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // Exactly one failure was reported: its box and its log line.
    void expectOneFailure(int number, const QString& description, const QString& procedure) {
        const auto boxes = errorBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], QStringLiteral("Error: %1\r\n%2").arg(number).arg(description));
        const QStringList lines = logLines();
        ASSERT_EQ(lines.size(), 1);
        // The number has five digits here but not in the box: 53 gives "  mnusave_click  00053 .
        // File not found". Whatever precedes that ending is not compared.
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  %1  %2 . %3")
                                          .arg(procedure)
                                          .arg(number, 5, 10, QLatin1Char('0'))
                                          .arg(description)))
            << lines[0].toStdString();
    }
    void expectNoFailure() { EXPECT_TRUE(errorBoxes().empty()); }

    // Members are built in this order, and host and commands take dir.path() while being built, so
    // dir must stay above them. It is also destroyed last.
    QTemporaryDir dir;
    FakePlatform fake;
    Platform platform;
    FakeDocumentHost host;
    DocumentCommands commands;
};

} // namespace korvel::testing
