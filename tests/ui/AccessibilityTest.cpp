// What a screen reader finds in the window and what it can do there, read
// in process through Qt's accessibility interfaces, as the platform bridges
// (AT-SPI on Linux) read them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <string>
#include <vector>

#include "model/BoardText.h"
#include "support/FormFixture.h"
#include "ui/Layout.h"

namespace zumeko {
namespace {

class AccessibilityTest : public testing::FormFixture {
 protected:
  AccessibilityTest() {
    // Ticks come only when a test runs one.
    Timer()->stop();
  }

  QAccessibleInterface* Read(Component component) const {
    return QAccessible::queryAccessibleInterface(Find(component));
  }

  QAccessibleTableInterface* Table() const { return Read(Component::BoardPicture())->tableInterface(); }

  // The board as the table reads it, in the text form of a position.
  std::string TableText() const {
    std::string text;
    for (int row = 0; row < Table()->rowCount(); ++row) {
      if (row > 0) text += '/';
      for (int column = 0; column < Table()->columnCount(); ++column) {
        const QString name = Table()->cellAt(row, column)->text(QAccessible::Name);
        text += name == "rood" ? 'r' : name == "groen" ? 'g' : name == "leeg" ? '.' : '?';
      }
    }
    return text;
  }

  // A reader's press on a marker: the reader's call returns at once, and the
  // move it makes runs on the event loop.
  void Press(Component marker) {
    QAccessibleActionInterface* actions = Read(marker)->actionInterface();
    ASSERT_NE(actions, nullptr);
    const Board before = state_.Board;
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(state_.Board, before) << "the press did not wait for its move";
    ASSERT_TRUE(WaitUntilIdle());
  }

  // The game timer's alarm goes off now, and its tick runs to its end; the
  // next comes only when a test runs one.
  void Tick() {
    QMetaObject::invokeMethod(Timer(), "timeout");
    Timer()->stop();
    ASSERT_TRUE(WaitUntilIdle());
  }

  QAccessibleInterface* Announcement() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form_);
    return window->child(window->childCount() - 1);
  }
};

struct Readable {
  Component component;
  QAccessible::Role role;
  QString name;
  QString description;
  QStringList actions;
};

TEST_F(AccessibilityTest, TheWindowListsWhatAPlayerNeedsWithTheirRolesNamesAndActions) {
  std::vector<Readable> expected;
  for (const Placement& placement : kLayout) {
    const Component component = placement.component;
    const bool player = component.side() == Side::Player;
    switch (component.kind()) {
      case Component::Kind::Marker:
        // Hidden or not, so that a press on a marker just hidden is refused
        // rather than lost on an action that has gone.
        expected.push_back({component,
                            QAccessible::Button,
                            QStringLiteral("Kolom %1").arg(component.column()),
                            player ? "rood" : "groen",
                            {"Press"}});
        break;
      case Component::Kind::BoardPicture:
        expected.push_back({component, QAccessible::Table, "Speelbord", "", {}});
        break;
      case Component::Kind::Banner:
        expected.push_back({component, QAccessible::Notification, player ? "JIJ WINT" : "IK WIN", "", {}});
        break;
      case Component::Kind::ScoreLabel:
        expected.push_back({component, QAccessible::StaticText, player ? "Jij 0" : "Ik 0", "", {}});
        break;
      case Component::Kind::NewGameButton:
        expected.push_back({component, QAccessible::Button, "Opnieuw", "", {"Press"}});
        break;
      case Component::Kind::Disc:
      case Component::Kind::ScoreIcon:
        break;  // pictures that tell a reader nothing the others do not
    }
  }

  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form_);
  ASSERT_EQ(window->childCount(), static_cast<int>(expected.size()) + 1) << "and the announcement";
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const Readable& readable = expected[index];
    const std::string what(readable.component.ObjectName());
    QAccessibleInterface* child = window->child(static_cast<int>(index));
    ASSERT_EQ(child, Read(readable.component)) << what << " at " << index;
    EXPECT_EQ(window->indexOfChild(child), static_cast<int>(index)) << what;
    EXPECT_EQ(child->parent(), window) << what;
    EXPECT_EQ(child->role(), readable.role) << what;
    EXPECT_EQ(child->text(QAccessible::Name), readable.name) << what;
    EXPECT_EQ(child->text(QAccessible::Description), readable.description) << what;
    QAccessibleActionInterface* actions = child->actionInterface();
    EXPECT_EQ(actions == nullptr ? QStringList{} : actions->actionNames(), readable.actions) << what;
  }
  QAccessibleInterface* announcement = window->child(window->childCount() - 1);
  EXPECT_EQ(announcement->role(), QAccessible::Notification);
  EXPECT_EQ(announcement->text(QAccessible::Name), "");
  EXPECT_EQ(announcement->parent(), window);
}

TEST_F(AccessibilityTest, TheTableReadsTheBoardAsDiscsLandAndIsResetByANewGame) {
  // Columns 4 and 5 hold five discs each, so that a disc falls only into row 1.
  SetUpBoard("........./...rg..../...gr..../...rg..../...gr..../...rg....");
  EXPECT_EQ(Table()->rowCount(), 6);
  EXPECT_EQ(Table()->columnCount(), 9);
  EXPECT_EQ(TableText(), "........./...rg..../...gr..../...rg..../...gr..../...rg....");

  Press(Component::Marker(Side::Player, 4));
  Press(Component::Marker(Side::Computer, 5));  // the user makes the computer's move
  EXPECT_EQ(TableText(), "...rg..../...rg..../...gr..../...rg..../...gr..../...rg....");

  // "Opnieuw" is pressed at once, not a moment later as Qt's buttons are.
  Read(Component::NewGameButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(state_.Board, Board{});
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
}

TEST_F(AccessibilityTest, APressOnAHiddenMarkerDoesNothing) {
  Press(Component::Marker(Side::Computer, 4));
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
  EXPECT_TRUE(state_.PlayerTurn);
}

// A reader's presses join the game's queue the moment they come: "Opnieuw"
// pressed while the winning disc falls ends that game before the four is
// judged.
TEST_F(AccessibilityTest, APressDuringAMoveWaitsForItsTurn) {
  SetUpBoard("........./........./........./........./........./rrr..gg.g");
  Read(Component::Marker(Side::Player, 4))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Read(Component::NewGameButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(TableText(), "........./........./........./........./........./rrr..gg.g") << "the disc is falling";
  ASSERT_TRUE(WaitUntilIdle());
  Tick();
  EXPECT_EQ(TableText(), "........./........./........./........./........./.........");
  EXPECT_EQ(state_.PlayerScore, 0);
  EXPECT_FALSE(Shown(Component::Banner(Side::Player)));
}

TEST_F(AccessibilityTest, ABlinkingLineStillReadsAsDiscsAndTheScoresSayWhose) {
  SetUpBoard("........./........./........./........./........./rrrr.gg.g");
  Tick();
  Tick();  // the line is hidden on one of two ticks
  EXPECT_EQ(TableText(), "........./........./........./........./........./rrrr.gg.g");
  EXPECT_EQ(Read(Component::ScoreLabel(Side::Player))->text(QAccessible::Name), "Jij 1");
  EXPECT_EQ(Read(Component::ScoreLabel(Side::Computer))->text(QAccessible::Name), "Ik 0");
}

TEST_F(AccessibilityTest, TheComputersMoveIsAnnounced) {
  EXPECT_TRUE(Announcement()->state().invisible);
  Press(Component::Marker(Side::Player, 4));
  Tick();  // the computer answers in column 3
  EXPECT_EQ(TableText(), "........./........./........./........./........./..gr.....");
  EXPECT_EQ(Announcement()->text(QAccessible::Name), "Ik: kolom 3");
  EXPECT_FALSE(Announcement()->state().invisible);
}

}  // namespace
}  // namespace zumeko
