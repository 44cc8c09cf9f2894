// The translation files in the tree: every text of the program translated
// into both languages, and nothing left over.

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <vector>

namespace numoria::test {
namespace {

// Loads Qt's XML translation sources and checks them for completeness and against each other. Read
// walks a file once and returns its language code with a flat list of messages in file order. The
// parameterized test goes through that list for one language at a time, while the last test
// reduces both lists to sets of Describe strings and compares them. Read reports its own failures
// without stopping the caller, so an unreadable file still comes back as a value.
struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
};

struct TranslationFile {
  QString language;
  std::vector<Message> messages;
};

TranslationFile Read(const QString& path) {
  TranslationFile file;
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&f);
  QString context;
  // atEnd() also turns true after a parse error, so a malformed file ends the loop and is reported
  // by the hasError() check below.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"TS") {
      file.language = xml.attributes().value(QStringLiteral("language")).toString();
    } else if (xml.name() == u"name") {
      // The name stays in force for every message after it until the next name element replaces
      // it.
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      file.messages.push_back({context, {}, {}, {}});
    } else if (file.messages.empty()) {
      // Guards the back() calls below, which need at least one message in the list.
      continue;
    } else if (xml.name() == u"source") {
      file.messages.back().source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      // The attribute has to be read first: readElementText moves the reader on to the end tag,
      // where the start tag's attributes are gone.
      file.messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
      // A translation with plural forms holds them as elements of their own.
      file.messages.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return file;
}

// Identifies a message by context and source alone. The translation is left out, so the same text
// gives the same string in both languages.
QString Describe(const Message& m) { return m.context + QStringLiteral(": \"") + m.source + u'"'; }

class TranslationFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFiles, EveryMessageIsTranslatedAndNoneIsLeftOver) {
  const QString language = QString::fromLatin1(GetParam());
  const TranslationFile file = Read(QStringLiteral(NUMORIA_TS_DIR "/numoria_%1.ts").arg(language));
  // A prefix is enough, so a file marked ja_JP passes for "ja".
  EXPECT_TRUE(file.language.startsWith(language)) << file.language.toStdString();
  // With no messages the loop below would check nothing and the test would pass.
  ASSERT_FALSE(file.messages.empty());
  for (const Message& m : file.messages) {
    EXPECT_TRUE(m.type.isEmpty()) << Describe(m).toStdString() << " is " << m.type.toStdString()
                                  << " (translate it, then run the update_translations target)";
    EXPECT_FALSE(m.translation.trimmed().isEmpty()) << Describe(m).toStdString() << " has no translation";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFiles, ::testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

TEST(TranslationFiles, BothLanguagesTranslateTheSameTexts) {
  auto texts = [](const TranslationFile& file) {
    QSet<QString> set;
    for (const Message& m : file.messages) set.insert(Describe(m));
    return set;
  };
  const QSet<QString> japanese = texts(Read(QStringLiteral(NUMORIA_TS_DIR "/numoria_ja.ts")));
  const QSet<QString> english = texts(Read(QStringLiteral(NUMORIA_TS_DIR "/numoria_en.ts")));
  // Subtracting in both directions names each text that one side lacks, and ADD_FAILURE lets the
  // loop go on to report them all.
  for (const QString& t : japanese - english) ADD_FAILURE() << "only in Japanese: " << t.toStdString();
  for (const QString& t : english - japanese) ADD_FAILURE() << "only in English: " << t.toStdString();
}

}  // namespace
}  // namespace numoria::test
