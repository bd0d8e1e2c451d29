// Qt's own catalogue for the learner's language: Qt's standard buttons speak it, where Qt ships a
// catalogue for it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "platform/AppSetup.h"
#include "support/CommaLocale.h"

namespace {

QString cancelText() {
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

// Removes the translator at the end of the test, so the next test reads Qt's English.
struct Installed {
  QTranslator* translator;
  ~Installed() {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
};

TEST(QtTranslations, AGermanLearnerGetsQtsGermanButtons) {
  const QString catalogue =
      QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
  if (!QFileInfo::exists(catalogue)) {
    if (zv::test::localesRequired())
      FAIL() << catalogue.toStdString() << " is missing (qt6-translations-l10n)";
    GTEST_SKIP() << "Qt's German catalogue is not installed";
  }
  ASSERT_EQ(cancelText(), "Cancel");
  {
    const Installed german{zv::installQtTranslations(QLocale(QLocale::German, QLocale::Germany))};
    ASSERT_NE(german.translator, nullptr);
    EXPECT_EQ(cancelText(), "Abbrechen");
  }
  EXPECT_EQ(cancelText(), "Cancel");
}

TEST(QtTranslations, ALanguageWithoutACatalogueKeepsQtsEnglish) {
  const Installed none{zv::installQtTranslations(QLocale(QLocale::Zulu, QLocale::SouthAfrica))};
  EXPECT_EQ(none.translator, nullptr);
  EXPECT_EQ(cancelText(), "Cancel");
}

}  // namespace
