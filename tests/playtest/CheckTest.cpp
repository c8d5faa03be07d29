/*
 * Gives the checks of texts, line breaks, number marks and drawn labels small inputs and compares
 * the complaints word for word. Checks on the text sheet and on a label tree report through the
 * log, so those tests launch the game, run the check and take the errors out again. LineFaults and
 * NumberMarkFaults return their complaints as a list and are tested without a game. Most tables
 * pair a faulty input with a sound neighbour, so a rule that grows too strict fails here as surely
 * as one that grows too lax.
 */
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "playtest/Commands.h"
#include "playtest/Setup.h"
#include "playtest/Sight.h"
#include "playtest/checks/Checks.h"
#include "scenes/Widgets.h"
#include "support/GameFixture.h"

namespace vorne::playtest {
namespace {

using CheckTest = GameFixture;

// Starts from a row in which all twelve columns pass and spoils one cell for each case. As exactly
// one complaint is expected, each case also shows that the eleven untouched columns draw none.
TEST_F(CheckTest, FindsWhatIsWrongWithATranslation) {
  Launch();
  // The ID matters, as the complaints name the text by it.
  TableRow sound{{"ID", "TEXT_GOLD"}};
  // Every language gets the English wording, which passes because these checks look at
  // placeholders, characters, spacing and digits, not at whether a text is translated.
  for (const char* column :
       {"en_US", "ko_KR", "zh_CN", "zh_TW", "IT", "JA", "PT", "RU", "ES", "TR", "DE", "FR"})
    sound.Set(column, "{0} gold");

  // "{1} or" has as many placeholders as "{0} gold" but another index, so comparing their number
  // would not be enough. The three French cases of spacing differ: a plain space before "!", no
  // space at all between "»" and "?", and a plain space inside "«". The plain space in front of
  // "«" in the second of them is no fault.
  const struct {
    const char *column, *text, *complaint;
  } cases[] = {
      {"DE", "", "TEXT_GOLD in DE is missing"},
      {"FR", "{1} or", "TEXT_GOLD in FR has other placeholders than the English"},
      {"JA", "{0} \U0001F4B0", "TEXT_GOLD in JA needs U+1F4B0, which no font has"},
      {"FR", "{0} d'or !", "TEXT_GOLD in FR wants a no-break space at \" !\""},
      {"FR", "{0} «\u00a0or\u00a0»?", "TEXT_GOLD in FR wants a no-break space at \"»?\""},
      {"FR", "{0} « or\u00a0»", "TEXT_GOLD in FR wants a no-break space at \" « \""},
      {"DE", "{0} von 50000 Gold", "TEXT_GOLD in DE writes a number of five digits without grouping them"},
  };
  for (const auto& [column, text, complaint] : cases) {
    // A fresh copy for each case. With a shared row, the empty German cell of the first case would
    // still be there in the French one and add a second complaint.
    TableRow row = sound;
    row.Set(column, text);
    CheckTextSheet({row});
    // Taking the errors also empties the log, which the next round relies on to find only its own
    // complaint.
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{complaint});
  }
}

// The lines are given ready-made, so neither a font nor a box plays a part: only the text, the
// language and the places of the breaks decide. Many texts come twice, broken badly and then well,
// to pin both sides of a rule.
TEST(LineFaultsTest, FindsBreaksThatALanguageWouldNotMake) {
  const struct {
    // The column selects the language's rules. The text is the cell as written, with its own line
    // breaks and colour tags. A written break excuses parting a Japanese phrase, as in "入\nれ！",
    // but not parting a number from its unit, as in "-3\n次。".
    const char *column, *text;
    // What is drawn, so without tags and without the plain space at which a line broke; a no-break
    // space stays. "<color=red>trois</color> coups !" is thus matched by "trois coups !". An empty
    // line between two written breaks needs an empty entry. A line that differs from the text, or
    // one that is absent, is itself a complaint.
    std::vector<std::string> lines;
    // In the order in which they are reported, and empty where the breaks are fine. "|" marks the
    // break, with up to six characters on either side, and the space at the break counts on the
    // left: "Agora podes tocar o" before "sino da aurora" gives "car o |sino d". A written break
    // is shown as a backslash and an "n".
    std::vector<std::string> faults;
  } cases[] = {
      {"JA",
       "この墓は我が手で掘った。入れ！",
       {"この墓は我が手で掘った。入", "れ！"},
       {"breaks inside a phrase: で掘った。入|れ！", "leaves \"れ！\" alone on the last line"}},
      {"JA", "この墓は我が手で掘った。入れ！", {"この墓は我が手で", "掘った。入れ！"}, {}},
      // What the Japanese texts looked like when any two characters could part.
      {"JA",
       "広告を見ると\n今回の戦いで次の祝福を得られます：",
       {"広告を見ると", "今回の戦いで次の祝福を得られま", "す："},
       {"breaks inside a phrase: 福を得られま|す：", "leaves \"す：\" alone on the last line"}},
      {"JA",
       "広告が最後まで再生されなかったため、報酬はありません。",
       {"広告が最後まで再生されなかった", "ため、報酬はありません。"},
       {}},
      {"JA",
       "広告が最後まで再生されなかったため、報酬はありません。",
       {"広告が最後まで再生されなかったた", "め、報酬はありません。"},
       {"breaks inside a phrase: れなかったた|め、報酬はあ"}},
      {"JA",
       "撃破数75の地点から戦いを始められるようになりました。",
       {"撃破数75の地点から戦いを始められ", "るようになりました。"},
       {"could end with its clause: 5の地点から|戦いを始めら",
        "breaks inside a phrase: いを始められ|るようになり"}},
      {"JA",
       "轟音の荒くれ者。スキルショットで道を開く。",
       {"轟音の荒くれ者。スキルショットで道を開", "く。"},
       {"breaks inside a phrase: ットで道を開|く。", "leaves \"く。\" alone on the last line"}},
      {"JA", "この墓は我が手で掘った。入\nれ！", {"この墓は我が手で掘った。入", "れ！"}, {}},
      {"zh_TW",
       "所需命中 -3 次。",
       {"所需命中 -3", "次。"},
       {"parts a number from its unit: 命中 -3 |次。", "leaves \"次。\" alone on the last line"}},
      {"zh_TW",
       "所需命中 -3\n次。",
       {"所需命中 -3", "次。"},
       {"parts a number from its unit: 命中 -3\\n|次。"}},
      {"zh_TW",
       "所需命中 -3 次。",
       {"所需命中", "-3 次。"},
       {"opens a line with a minus sign: 所需命中 |-3 次。"}},
      {"zh_TW", "所需命中 -3 次。", {"所需", "命中 -3 次。"}, {}},
      // Breaks that players read in the game, one for each rule.
      {"PT",
       "Agora podes tocar o sino da aurora",
       {"Agora podes tocar o", "sino da aurora"},
       {"parts a short word from the word after it: car o |sino d"}},
      {"DE",
       "Du kannst jetzt eine Runde bei 75 besiegten Gegnern beginnen.",
       {"Du kannst jetzt eine Runde bei 75", "besiegten Gegnern beginnen."},
       {"parts a number from the word after it: ei 75 |besieg"}},
      {"TR",
       "Artık tura 75. düşmandan başlayabilirsin.",
       {"Artık tura 75.", "düşmandan başlayabilirsin."},
       {"parts a number from the word after it: a 75. |düşman"}},
      {"ko_KR",
       "이제 처치 지점부터 시작할 수 있습니다.",
       {"이제 처치 지점부터 시작할", "수 있습니다."},
       {"parts a bound noun from the word before it: 터 시작할 |수 있습니다"}},
      {"ko_KR", "이제 처치 지점부터 시작할 수 있습니다.", {"이제 처치 지점부터", "시작할 수 있습니다."}, {}},
      {"FR",
       "Cette tombe, je l'ai creusée moi-même. Couche-toi\u00a0!",
       {"Cette tombe, je l'ai creusée moi-", "même. Couche-toi\u00a0!"},
       {"splits a short compound at its hyphen: e moi-|même. "}},
      {"DE",
       "Bleibt diesmal tot.",
       {"Bleibt diesmal", "tot."},
       {"leaves the word \"tot.\" alone under \"Bleibt diesmal\""}},
      {"DE", "Bleibt diesmal tot.", {"Bleibt", "diesmal tot."}, {}},
      {"DE",
       "Viele heiße Läufe laden Spezialschüsse früher.",
       {"Viele heiße Läufe", "laden", "Spezialschüsse früher."},
       {"leaves the word \"laden\" alone between \"Viele heiße Läufe\" and \"Spezialschüsse früher.\""}},
      {"DE",
       "Viele heiße Läufe laden Spezialschüsse früher.",
       {"Viele heiße", "Läufe laden", "Spezialschüsse früher."},
       {}},
      // An ellipsis only pauses, so the word after it is as alone as any.
      {"DE",
       "Sie schlief… erwachte sie.",
       {"Sie schlief… erwachte", "sie."},
       {"leaves the word \"sie.\" alone under \"Sie schlief… erwachte\""}},
      {"RU",
       "Контрудар наносит ещё 100\u00a0% вашей атаки.",
       {"Контрудар наносит ещё", "100\u00a0%", "вашей атаки."},
       {"leaves the word \"100\u00a0%\" alone between \"Контрудар наносит ещё\" and \"вашей атаки.\"",
        "parts a number from the word after it: 100\u00a0% |вашей "}},
      // The sheet's short words and ordinals, each at the end of a line.
      {"ES",
       "Ya puedes empezar una partida con 75 bajas.",
       {"Ya puedes empezar una partida con", "75 bajas."},
       {"parts a short word from the word after it: a con |75 baj"}},
      {"RU",
       "Выкован из врат часовни.",
       {"Выкован из", "врат часовни."},
       {"parts a short word from the word after it: ан из |врат ч"}},
      {"RU",
       "Лёгкая, злая, жалит без передышки.",
       {"Лёгкая, злая, жалит без", "передышки."},
       {"parts a short word from the word after it: т без |переды",
        "leaves the word \"передышки.\" alone under \"Лёгкая, злая, жалит без\""}},
      {"PT",
       "Rápida no saque, vai direto ao coração.",
       {"Rápida no saque, vai direto ao", "coração."},
       {"parts a short word from the word after it: to ao |coraçã",
        "leaves the word \"coração.\" alone under \"Rápida no saque, vai direto ao\""}},
      {"IT",
       "Rapida a estrarre, mira dritta al cuore.",
       {"Rapida a estrarre, mira dritta al", "cuore."},
       {"parts a short word from the word after it: ta al |cuore.",
        "leaves the word \"cuore.\" alone under \"Rapida a estrarre, mira dritta al\""}},
      {"DE",
       "Jeder fängt einen Hieb ab.",
       {"Jeder fängt einen", "Hieb ab."},
       {"parts a short word from the word after it: einen |Hieb a"}},
      {"TR",
       "Her biri bir darbe durdurur.",
       {"Her biri bir", "darbe durdurur."},
       {"parts a short word from the word after it: i bir |darbe "}},
      {"FR",
       "Battez Murmur en mode Difficile (125e ennemi).",
       {"Battez Murmur en mode Difficile (125e", "ennemi)."},
       {"parts a number from the word after it: (125e |ennemi",
        "leaves the word \"ennemi).\" alone under \"Battez Murmur en mode Difficile (125e\""}},
      {"RU",
       "Победите Мурмура на высокой сложности (125-й враг).",
       {"Победите Мурмура на высокой сложности (125-й", "враг)."},
       {"parts a number from the word after it: 125-й |враг).",
        "leaves the word \"враг).\" alone under \"Победите Мурмура на высокой сложности (125-й\""}},
      {"PT",
       "Derrote Murmur na dificuldade Difícil (125º inimigo).",
       {"Derrote Murmur na dificuldade Difícil (125º", "inimigo)."},
       {"parts a number from the word after it: (125º |inimig",
        "leaves the word \"inimigo).\" alone under \"Derrote Murmur na dificuldade Difícil (125º\""}},
      {"PT",
       "O tiro especial leva 20\u00a0% menos tempo.",
       {"O tiro especial", "leva 20\u00a0%", "menos tempo."},
       {"parts a number from the word after it:  20\u00a0% |menos "}},
      {"DE",
       "Konter: +100\u00a0% deines Angriffs.",
       {"Konter: +100\u00a0%", "deines Angriffs."},
       {"parts a number from the word after it: 100\u00a0% |deines"}},
      // A number that ends its sentence may end a line; an ordinal's dot binds only where ordinals are so
      // written.
      {"ES",
       "Escudos iniciales +2. Cada uno detiene un golpe.",
       {"Escudos iniciales +2.", "Cada uno detiene un golpe."},
       {}},
      {"TR",
       "Artık tura 75. düşmandan başla.",
       {"Artık tura 75.", "düşmandan başla."},
       {"parts a number from the word after it: a 75. |düşman"}},
      // The last word of a sentence alone at the head of the next.
      {"DE",
       "Wäre der Anhänger wieder ganz, erwachte sie. Niemals!",
       {"Wäre der Anhänger", "wieder ganz, erwachte", "sie. Niemals!"},
       {"leaves the word \"sie.\" alone under \"wieder ganz, erwachte\""}},
      {"DE",
       "Wäre der Anhänger wieder ganz, erwachte sie. Niemals!",
       {"Wäre der Anhänger", "wieder ganz, erwachte sie.", "Niemals!"},
       {}},
      // A first line of one word, where the next line could give it one and keep two.
      {"ES",
       "Cada acierto aleja la oscuridad.",
       {"Cada", "acierto aleja la oscuridad."},
       {"leaves the word \"Cada\" alone above \"acierto aleja la oscuridad.\""}},
      {"FR", "Chance de critique +12\u00a0%.", {"Chance", "de critique +12\u00a0%."}, {}},
      {"DE", "Bleibt diesmal tot.", {"Bleibt", "diesmal tot."}, {}},
      // A Japanese line that could end with its clause.
      {"JA",
       "ペンダントが揃えば女が目覚める。",
       {"ペンダントが揃えば女が", "目覚める。"},
       {"could end with its clause: ントが揃えば|女が目覚める"}},
      {"JA", "ペンダントが揃えば女が目覚める。", {"ペンダントが揃えば", "女が目覚める。"}, {}},
      {"JA",
       "エリーゼ！　石のように冷たい……だが生きている。",
       {"エリーゼ！", "石のように冷たい……だが", "生きている。"},
       {"ends a line with the conjunction that opens the next clause: たい……だが|生きている。"}},
      {"FR", "Tenez bon <color=red>trois</color> coups !", {"Tenez bon", "trois coups !"}, {}},
      {"FR",
       "Tenez bon trois coups\u00a0!",
       {"Tenez bon trois coups\u00a0", "!"},
       {"breaks at a no-break space: coups\u00a0|!", "leaves \"!\" alone on the last line"}},
      {"FR",
       "Tenez bon trois coups à",
       {"Tenez bon trois coups", "à"},
       {"leaves \"à\" alone on the last line"}},
      {"DE", "Trefferchance +5%.", {"Trefferchance", "+5%."}, {}},
      // A box too narrow for any two of its words.
      {"DE", "Kritische Trefferchance +5%.", {"Kritische", "Trefferchance", "+5%."}, {}},
      // A value may stand under its label.
      {"DE", "Kritische Trefferchance +5%.", {"Kritische Trefferchance", "+5%."}, {}},
      {"DE",
       "Kritische Trefferchance 5%.",
       {"Kritische Trefferchance", "5%."},
       {"leaves \"5%.\" alone on the last line"}},
      {"DE", "Ein Hieb\n\nkommt", {"Ein Hieb", "", "kommt"}, {}},
      {"DE",
       "Ein Hieb kommt",
       {"Ein Hieb", "kommt!"},
       {"line 2 \"kommt!\" is not what the text holds there"}},
      {"DE", "Ein Hieb kommt", {"Ein Hieb"}, {"draws no line for \"kommt\""}},
  };
  // A word alone is a fault only where a neighbour could spare one: "Bleibt diesmal" above "tot."
  // is refused, "Bleibt" above "diesmal tot." is not. A signed value such as "+5%." may stand
  // alone under its label, a bare "5%." may not. The column and text are printed because all cases
  // share this one line, and EXPECT lets the rest run after a failure.
  for (const auto& [column, text, lines, faults] : cases)
    EXPECT_EQ(LineFaults(column, text, lines), faults) << column << " " << text;
}

// Two kinds of fault need telling apart. Some marks are wrong by their form alone, such as "3.6"
// in German, where a point parts thousands but only one digit follows. Others are well formed yet
// say another number, and only the English text can reveal them.
TEST(NumberMarkFaultsTest, HoldsEachLanguageToItsOwnMarks) {
  // The English texts to compare with. "10,000" is a proper German number, ten with three
  // decimals, so it is caught only beside the English 10000. "3,6" beside the English "3.6" is the
  // same value in German marks and passes.
  const std::string tenThousand = "Defeat 10,000 enemies.", aRate = "Fires 3.6 /s.";
  const struct {
    const char* column;
    std::string text;
    // Null where there is no English to compare with. Then only the form is judged, which is why
    // "Besiege 10,000 Gegner." passes with null and fails with tenThousand. It points at the
    // strings above, which outlive the table.
    const std::string* english;
    // The complaints name the marks that the language does use. A no-break space has to be U+00A0:
    // the narrow U+202F is refused in Russian, and a plain space in French because a line may
    // break there. The dot of "75." in Turkish has no digit after it and is not taken for a mark.
    std::vector<std::string> faults;
  } cases[] = {
      // The decimal mark parting thousands, which only the English shows.
      {"DE",
       "Besiege 10,000 Gegner.",
       &tenThousand,
       {"writes \"10,000\", which is 10 in DE, where the English says 10000"}},
      {"JA",
       "敵を10.000体倒す。",
       &tenThousand,
       {"writes \"10.000\", which is 10 in JA, where the English says 10000"}},
      {"DE", "Besiege 10,000 Gegner.", nullptr, {}},
      // The mark for thousands standing for a decimal one.
      {"DE",
       "3.6 /s",
       nullptr,
       {"writes \"3.6\", but DE parts thousands with \".\" and decimals with \",\""}},
      {"en_US",
       "3,6 /s",
       nullptr,
       {"writes \"3,6\", but en_US parts thousands with \",\" and decimals with \".\""}},
      // A mark that the language does not use at all.
      {"FR",
       "Tuez 10.000 ennemis.",
       &tenThousand,
       {"writes \"10.000\", but FR parts thousands with a no-break space and decimals with \",\""}},
      {"RU",
       "10\u202f000",
       nullptr,
       {"writes \"10\u202f000\", but RU parts thousands with a no-break space and decimals with \",\""}},
      // Thousands parted where a line may break.
      {"FR",
       "Tuez 10 000 ennemis.",
       &tenThousand,
       {"parts the thousands of \"10 000\" with a space at which a line may break, where FR writes a "
        "no-break "
        "space"}},
      // What each writes rightly.
      {"DE", "Besiege 10.000 Gegner.", &tenThousand, {}},
      {"FR", "Tuez 10\u00a0000 ennemis.", &tenThousand, {}},
      {"DE", "48,875 %", nullptr, {}},
      {"DE", "3,6 /s", &aRate, {}},
      {"en_US", "48.875 %", nullptr, {}},
      {"TR", "Artık tura 75. düşmandan başlayabilirsin.", nullptr, {}},
  };
  // The text comes first here and the column second, the other way round than in LineFaults.
  for (const auto& [column, text, english, faults] : cases)
    EXPECT_EQ(NumberMarkFaults(text, column, english), faults) << column << " " << text;
}

// Takes the same rules through their two ways into the game: a cell of the sheet, and the text
// that a label holds while the game runs.
TEST_F(CheckTest, RefusesTheWrongMarksInACellAndInADrawnLabel) {
  // Set before the launch, as the second half asks the running game for its language and expects
  // complaints about DE.
  _setup.language = LanguageNamed("DE");
  Launch();
  TableRow row{{"ID", "TEXT_GOAL"}};
  // The comma is right for en_US, ko_KR, zh_CN, zh_TW and JA, which keep it. The lines below give
  // the other seven their own marks: a point for four, a no-break space for three.
  for (const char* column :
       {"en_US", "ko_KR", "zh_CN", "zh_TW", "IT", "JA", "PT", "RU", "ES", "TR", "DE", "FR"})
    row.Set(column, "10,000");
  row.Set("DE", "10.000");
  row.Set("PT", "10.000");
  row.Set("IT", "10.000");
  row.Set("TR", "10.000");
  for (const char* column : {"ES", "FR", "RU"}) row.Set(column, "10\u00a0000");
  CheckTextSheet({row});
  // The sound row has to pass first, so that the complaint below can come only from the one cell
  // changed after it.
  EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{});
  // Back to the English marks. The English to compare with is the en_US cell of the same row.
  row.Set("DE", "10,000");
  CheckTextSheet({row});
  EXPECT_EQ(Log::TakeErrors(),
            std::vector<std::string>{
                "TEXT_GOAL in DE writes \"10,000\", which is 10 in DE, where the English says 10000"});

  // Which label this finds does not matter, as its text is replaced, but the launched scene must
  // have one.
  Label& label = *game().world().root().GetBelow<Label>();
  label.text("Tempo 3.6 /s");
  // No English is at hand for a drawn label, so the sample is one that is wrong by its form alone.
  CheckNumbersDrawn(game().world().root(), Data()._languageKey());
  // Kept in a variable because taking them empties the log, and they are read several times below.
  const std::vector<std::string> errors = Log::TakeErrors();
  // An ASSERT, since errors[0] below must exist. It also demands that no other label in the scene
  // shows a wrong number.
  ASSERT_EQ(errors.size(), 1u);
  // Only the end is compared, from the label's text on; what the message puts in front of it is
  // left open.
  EXPECT_TRUE(errors[0].ends_with(
      "\"Tempo 3.6 /s\" writes \"3.6\", but DE parts thousands with \".\" and decimals with \",\""))
      << errors[0];
}

// The gallery asks whether the words that the line above could give would fit, at the label's own size and
// in its own box.
TEST_F(CheckTest, HoldsALabelOnlyToTheBreaksThatItsBoxAllows) {
  _setup.language = LanguageNamed("DE");
  LaunchToTitle();
  const std::string kText = "Viele heiße Läufe laden Spezialschüsse früher.";
  Label& label = AddLabel(game().world().root(), "Skill", kText, {0, 0}, {0, 0}, {.size = 24, .wrap = true});
  // It may not shrink to make room.
  label.style.minSize = label.style.size;
  // Just wide enough for the middle line, with one unit to spare. "Spezialschüsse früher." is
  // wider than that, so the last line cannot be given a second word.
  const float width = LayOutText("laden Spezialschüsse", {.size = 24}, {0, 0}).size.x + 1;
  // The width was measured in the units of the text layout; pixel() brings it to those of the
  // node. The height leaves ample room for three lines of size 24, so only the width forces
  // breaks.
  label.node().size = Vec2{width, 300} * label.node().pixel();
  const std::vector<std::string> lines{"Viele heiße Läufe", "laden Spezialschüsse", "früher."};
  // If the label broke elsewhere, the two comparisons below would say nothing about the box, so
  // the test stops here.
  ASSERT_EQ(LinesOf(label), lines);
  // The same lines judged without a box draw the complaint, which proves that the empty result for
  // the label comes from its box and not from a text without faults.
  EXPECT_EQ(LineFaults("DE", kText, lines),
            std::vector<std::string>{"leaves the word \"früher.\" alone under \"laden Spezialschüsse\""});
  EXPECT_EQ(LineFaultsOf(label), std::vector<std::string>());
}

TEST_F(CheckTest, FailsOnATextOrASoundThatOnlyTheCodeHas) {
  const Files::TemporaryFolder sources;
  // This source is only read, never compiled. Each call names one thing that the game's data has
  // and one that it lacks.
  Files::Write(sources.Path() / "Shop.cpp",
               R"(Say("TEXT_CLOSE", "TEXT_NOWHERE"); Play("SFX_bt_ok", "SFX_nowhere");)");
  // One error for TEXT_NOWHERE and one for SFX_nowhere. The total covers everything that RunCheck
  // finds, so a fault elsewhere in the game's data would fail this test too.
  EXPECT_EQ(RunCheck({}, sources.Path()).errors, 2);
}

}  // namespace
}  // namespace vorne::playtest
