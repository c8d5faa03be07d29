#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <span>

#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace vorne {
namespace {

/// The lines without their spaces, joined by '|'.
std::string LinesOf(const TextLayout& layout) {
  std::u32string text;
  for (const TextLayout::Line& line : layout.lines) {
    if (&line != &layout.lines.front()) text += U'|';
    for (const TextLayout::Glyph& glyph : line.glyphs) text += glyph.code;
  }
  return EncodeUtf8(text);
}

float WidthOf(std::string_view text) { return LayOutText(text, {}, {0, 0}).size.x; }

/// A text wrapped in a language at the width of some of it, and the lines that it should give.
struct Wrapping {
  const char *locale, *text, *widthOf, *lines;
};

void ExpectLines(std::span<const Wrapping> cases) {
  for (const auto& [locale, text, widthOf, lines] : cases) {
    SetLineBreakLocale(locale);
    EXPECT_EQ(LinesOf(LayOutText(text, {.wrap = true}, {WidthOf(widthOf), 0})), lines)
        << locale << " " << text;
  }
  SetLineBreakLocale("");
}

TEST(TextLayoutTest, BreaksLinesAsEachLanguageDoes) {
  const Wrapping cases[] = {
      {"en_US", "hold your ground", "hold your g", "holdyour|ground"},
      {"en_US", "one\n\ntwo", "one two", "one||two"},
      {"FR", "Bien joué !", "Bien joué", "Bien|joué!"},
      // A quotation may stand on a line of its own.
      {"FR", "Il dit «\u202fNon\u202f»", "Il dit «\u202fNon", "Ildit|«\u202fNon\u202f»"},
      {"FR", "Tiens bon\u00a0!", "Tiens bon", "Tiens|bon\u00a0!"},
      {"zh_TW", "所需命中 -3 次。", "命中 -3 次。", "所需|命中-3次。"},
      {"zh_TW", "完美格擋判定 +0.05 秒。", "完美格擋判定 +0.05", "完美格擋判定|+0.05秒。"},
      {"JA", "この墓は我が手で掘った。入れ！", "この墓は我が手で掘った。入",
       "この墓は我が手で掘った。|入れ！"},
      {"JA", "スキルショットのダメージ+60%。", "スキルショットのダ", "スキルショットの|ダメージ+60%。"},
      {"ko_KR", "적을 공격하세요", "적을 공격하세", "적을|공격하세요"},
      // Chinese keeps a word whole where that takes no more lines.
      {"zh_TW", "受祝福的銀彈更常命中要害。", "受祝福的銀彈更常命", "受祝福的銀彈更常|命中要害。"},
      {"zh_TW", "受祝福的銀彈更常命中要害。", "受祝福的銀", "受祝福的|銀彈更常|命中要害。"},
      // Nor does a line begin with the possessive particle.
      {"zh_CN", "增加攻击力的加成", "增加攻击力", "增加攻击|力的加成"},
  };
  ExpectLines(cases);
}

TEST(TextLayoutTest, KeepsTogetherWhatATypesetterWould) {
  const Wrapping cases[] = {
      // A short word with the word after it.
      {"DE", "Wer ist der Nächste?", "der Nächste?", "Werist|derNächste?"},
      {"FR", "Le Champ des gueux", "Le Champ des", "LeChamp|desgueux"},
      {"ES", "Sus cañones cargan antes el tiro especial.", "Sus cañones cargan antes el",
       "Suscañonescarganantes|eltiroespecial."},
      {"PT", "Os canos quentes carregam o tiro especial.", "Os canos quentes carregam o",
       "Oscanosquentescarregam|otiroespecial."},
      {"RU", "Следи за клинком.", "за клинком.", "Следи|заклинком."},
      {"RU", "Почему ты не хочешь забыть?", "не хочешь забыть?", "Почемуты|нехочешьзабыть?"},
      {"en_US", "Fire a shot", "Fire a", "Fire|ashot"},
      {"ES", "Ya puedes empezar una partida con 75 bajas.", "Ya puedes empezar una partida con 7",
       "Yapuedesempezarunapartida|con75bajas."},
      {"RU", "Выкован из врат часовни.", "Выкован из в", "Выкован|изврат|часовни."},
      {"RU", "Лёгкая, злая, жалит без передышки.", "Лёгкая, злая, жалит без п",
       "Лёгкая,злая,|жалитбезпередышки."},
      {"PT", "Rápida no saque, vai direto ao coração.", "Rápida no saque, vai direto ao c",
       "Rápidanosaque,|vaidiretoaocoração."},
      {"IT", "Rapida a estrarre, mira dritta al cuore.", "Rapida a estrarre, mira dritta al c",
       "Rapidaaestrarre,|miradrittaalcuore."},
      {"DE", "Dort unten liegt ihr Anhänger, in vier Teilen.", "Dort unten liegt ihr Anhänger, in v",
       "DortuntenliegtihrAnhänger,|invierTeilen."},
      {"DE", "Mit jedem Treffer weicht das Dunkel.", "Mit jedem Treffer", "MitjedemTreffer|weichtdasDunkel."},
      {"TR", "Her biri bir darbe durdurur.", "Her biri bir d", "Herbiri|birdarbe|durdurur."},
      // A number with the word after it, and a Korean bound noun with its verb.
      {"DE", "Du beginnst bei 75 besiegten Gegnern.", "Du beginnst bei 75",
       "Dubeginnst|bei75besiegten|Gegnern."},
      {"RU", "Готов на 3 попадания раньше.", "на 3 попадания", "Готов|на3попадания|раньше."},
      {"TR", "Artık tura 75. düşmandan başla.", "75. düşmandan", "Artıktura|75.düşmandan|başla."},
      // An ordinal written with letters, and a per cent with its spaced sign, as one number.
      {"FR", "Battez Murmur en mode Difficile (125e ennemi).", "Battez Murmur en mode Difficile (125e e",
       "BattezMurmurenmodeDifficile|(125eennemi)."},
      {"RU", "Победите Мурмура на высокой сложности (125-й враг).",
       "Победите Мурмура на высокой сложности (125-й в", "ПобедитеМурмуранавысокойсложности|(125-йвраг)."},
      {"IT", "Sconfiggi Murmur in modalità Difficile (125º nemico).",
       "Sconfiggi Murmur in modalità Difficile (125º n", "SconfiggiMurmurinmodalitàDifficile|(125ºnemico)."},
      {"PT", "Derrote Murmur na dificuldade Difícil (125º inimigo).",
       "Derrote Murmur na dificuldade Difícil (125º i", "DerroteMurmurnadificuldadeDifícil|(125ºinimigo)."},
      {"FR", "Les coups critiques ajoutent 100\u00a0% de votre attaque.",
       "Les coups critiques ajoutent 100\u00a0% d", "Lescoupscritiquesajoutent|100\u00a0%devotreattaque."},
      {"ES", "Los críticos suman un 100\u00a0% de tu ataque.", "Los críticos suman un 100\u00a0% d",
       "Loscríticossuman|un100\u00a0%detuataque."},
      {"ko_KR", "이제 처치 지점부터 시작할 수 있습니다.", "이제 처치 지점부터 시작할 수",
       "이제처치지점부터|시작할수있습니다."},
      {"ko_KR", "스킬샷을 더 빨리 쏩니다.", "스킬샷을 더 빨", "스킬샷을|더빨리쏩니다."},
      // A bound noun with its particle leans on the word before it as much as a bare one.
      {"ko_KR", "이제 처치 지점부터 시작할 수가 있습니다.", "이제 처치 지점부터 시작할 수",
       "이제처치지점부터|시작할수가있습니다."},
      // After an elision's apostrophe, the short word is what follows it.
      {"FR", "Elle n'est pas allée jusqu'au bout de la nuit.", "Elle n'est pas allée jusqu'au b",
       "Ellen'estpasallée|jusqu'auboutdelanuit."},
      // A short compound whole.
      {"FR", "Cette tombe, je l'ai creusée moi-même.", "Cette tombe, je l'ai creusée moi-",
       "Cettetombe,jel'ai|creuséemoi-même."},
      {"PT", "Brejo do Fogo-Fátuo", "Brejo do Fogo-", "Brejo|doFogo-Fátuo"},
      // No line opens with a minus sign.
      {"zh_CN", "装填技能弹所需命中 -3 次。", "装填技能弹所需命中", "装填技能弹所需|命中-3次。"},
      // Nor a word alone on the last line, where the line above can give it one, nor the last word of a
      // sentence alone at the head of the next.
      {"DE", "Bleibt diesmal tot.", "Bleibt diesmal", "Bleibt|diesmaltot."},
      {"DE", "Wäre der Anhänger wieder ganz, erwachte sie. Niemals!", "Wäre der Anhänger wieder",
       "WärederAnhängerwieder|ganz,erwachtesie.|Niemals!"},
      // Nor a word alone at the head of a paragraph, where the value may stand under its label.
      {"FR", "Chance de critique +12\u00a0%.", "Chance de critique", "Chancedecritique|+12\u00a0%."},
      // A sentence of one word may stand alone, and an abbreviation bound to its word stays with it.
      {"DE", "Dieb. Der Berg vergisst nicht.", "Der Berg vergisst nicht.", "Dieb.|DerBergvergisstnicht."},
      {"DE", "Krit.\u00a0Treffer +12\u00a0%.", "Treffer +12\u00a0%.", "Krit.\u00a0Treffer|+12\u00a0%."},
      {"JA", "反撃に攻撃力の100%を上乗せ。", "反撃に攻撃力の100%を", "反撃に攻撃力の|100%を上乗せ。"},
      // A Japanese line ends with its clause, not with the conjunction that opens the next.
      {"JA", "石のように冷たい……だが生きている。", "石のように冷たい……だが",
       "石のように冷たい……|だが生きている。"},
      {"JA", "ペンダントが揃えば女が目覚める。", "ペンダントが揃えば女が",
       "ペンダントが揃えば|女が目覚める。"},
      {"JA", "撃破数75の地点から戦いを始められます。", "撃破数75の地点から戦いを",
       "撃破数75の地点から|戦いを始められます。"},
  };
  ExpectLines(cases);
}

TEST(TextLayoutTest, PullsWordsDownOntoAShortLastLine) {
  const Wrapping cases[] = {
      {"en_US", "hold your ground a", "hold your ground", "holdyour|grounda"},
      {"zh_TW", "黑夜就屬於我！", "黑夜就屬於", "黑夜就|屬於我！"},
      {"zh_CN", "攻击敌。", "攻击敌", "攻|击敌。"},
      // Each paragraph on its own, and a written break is the writer's.
      {"en_US", "hold your ground a\nb", "hold your ground", "holdyour|grounda|b"},
      // A word too long to share a line stays where it is.
      {"en_US", "unshakeable a", "unshakeable", "unshakeable|a"},
      // Three wide characters are too few, but not when they are a sentence, nor at the cost of a shorter
      // line.
      {"JA", "この墓は我が手で掘った。入れ！", "この墓は我が手で掘った。入",
       "この墓は我が手で掘った。|入れ！"},
      {"zh_CN", "攻击敌人", "攻击敌", "攻击|敌人"},
      // Nor does a number alone, or a single word under several.
      {"RU", "Теперь можно начинать со счёта 75.", "Теперь можно начинать со счёта",
       "Теперьможноначинать|сосчёта75."},
      {"DE", "Sieh dir eine Werbung an und erhalte", "Sieh dir eine Werbung an und",
       "SiehdireineWerbungan|underhalte"},
      {"DE", "Halte den Knopf", "Halte den", "Halte|denKnopf"},
  };
  ExpectLines(cases);
}

TEST(TextLayoutTest, BreaksAParagraphAgainForTheSameLinesRatherThanLeaveAWordAlone) {
  const Wrapping cases[] = {
      // Giving the last line a word from the line above would leave "laden" alone between two lines.
      {"DE", "Viele heiße Läufe laden Spezialschüsse früher.", "Spezialschüsse früher.",
       "Vieleheiße|Läufeladen|Spezialschüssefrüher."},
      {"DE", "Geweihtes Silber findet öfter die Schwachstelle.", "Geweihtes Silber findet",
       "GeweihtesSilber|findetöfter|dieSchwachstelle."},
      // A number with its sign stays with the word after it, as a bare number does.
      {"DE", "Konter: zusätzlich 100\u00a0% deines Angriffs.", "Konter: zusätzlich",
       "Konter:zusätzlich|100\u00a0%deines|Angriffs."},
      {"PT", "O tiro especial leva 20\u00a0% menos tempo.", "O tiro especial leva 20\u00a0%",
       "Otiroespecialleva|20\u00a0%menostempo."},
  };
  ExpectLines(cases);
}

TEST(TextLayoutTest, EndsALineWithASentenceOrAClauseWhereThatTakesNoMoreLines) {
  const Wrapping cases[] = {
      // A number that ends its sentence is no ordinal bound to the word after it.
      {"ES", "Escudos iniciales +2. Cada uno detiene un golpe.", "Escudos iniciales +2. Cada uno",
       "Escudosiniciales+2.|Cadaunodetieneungolpe."},
      {"en_US", "Shields at the start: +2. Each stops one blow.", "Shields at the start: +2. Each",
       "Shieldsatthestart:+2.|Eachstopsoneblow."},
      {"JA", "刃を見ろ。息を整えろ。", "刃を見ろ。息を", "刃を見ろ。|息を整えろ。"},
      {"zh_TW", "盯住刀鋒，穩住呼吸。", "盯住刀鋒，穩住", "盯住刀鋒，|穩住呼吸。"},
      {"ko_KR", "칼날을 봐. 숨을 골라.", "칼날을 봐. 숨을", "칼날을봐.|숨을골라."},
      {"en_US", "Hold fast. Fire now", "Hold fast. Fire", "Holdfast.|Firenow"},
      {"en_US", "Go. Hold your ground now", "Go. Hold your ground", "Go.Holdyour|groundnow"},
      {"ko_KR", "가볍고 사납게, 쉴 새 없이 쏜다.", "가볍고 사납게, 쉴 새", "가볍고사납게,|쉴새없이쏜다."},
      // A Japanese clause may end without a mark, as after ～たら.
      {"JA", "Vorneが気に入ったら教えてください。", "Vorneが気に入ったら教えてくだ",
       "Vorneが気に入ったら|教えてください。"},
      // But not when a clause would leave a scrap of a line; a sentence may.
      {"JA", "重い鉛弾は威力が高く、死者を墓へ叩き返す。", "重い鉛弾は威力が高く",
       "重い鉛弾は威力が|高く、死者を墓へ|叩き返す。"},
      {"JA", "轟音の荒くれ者。スキルショットで道を開く。", "轟音の荒くれ者。スキルショットで道を",
       "轟音の荒くれ者。|スキルショットで道を開く。"},
  };
  ExpectLines(cases);
}

TEST(TextLayoutTest, ShrinksALittleRatherThanLeaveALetterAloneOnALine) {
  // At the size of a skill's words on a card, a tenth is enough here; at a larger size it is too far.
  SetLineBreakLocale("JA");
  for (const auto& [size, lines] : {std::pair{16.f, "全ダメージ+20%。"}, {24.f, "全|ダメージ+20%。"}}) {
    const TextStyle style{.size = size, .wrap = true};
    const float width = LayOutText("全ダメージ+20%", {.size = size}, {0, 0}).size.x;
    EXPECT_EQ(LinesOf(LayOutText("全ダメージ+20%。", style, {width, 0})), lines) << size;
  }
  SetLineBreakLocale("");
}

TEST(TextLayoutTest, ShrinksBeforeItCutsAWordOrOverflows) {
  const float width = WidthOf("Verteidigung");
  for (const bool wrap : {false, true}) {
    const TextLayout shrunk = LayOutText("Verteidigung", {.wrap = wrap}, {width * 0.76f, 0});
    EXPECT_EQ(shrunk.fittedSize, 18);
    EXPECT_FALSE(shrunk.overflows);

    const TextLayout hopeless = LayOutText("Verteidigung", {.wrap = wrap}, {width * 0.3f, 0});
    EXPECT_EQ(hopeless.fittedSize, TextStyle().minSize);
    EXPECT_TRUE(hopeless.overflows);
  }
  EXPECT_EQ(LayOutText("a", {}, {0, 24}).fittedSize, 24);
  EXPECT_LT(LayOutText("a\nb", {}, {0, 40}).fittedSize, 24);
}

TEST(MarkupTest, TagsNestAndAnythingElseIsText) {
  const auto chars = ParseMarkup("<color=red>a<size=30><color=#00ff00><i>b</i></color>c</size></color>d");
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[1].color, Color::Hex(0x00ff00));
  EXPECT_TRUE(chars[1].italic);
  EXPECT_EQ(chars[2].color, Color::Hex(0xff0000));
  EXPECT_EQ(chars[2].size, 30);
  EXPECT_FALSE(chars[3].color || chars[3].size || chars[3].italic);

  for (const std::string_view plain : {"1 < 2 > 0", "<color=#zz>", "<size=>", "<", "\xff\xe2"})
    EXPECT_EQ(ParseMarkup(plain).size(), plain.size()) << plain;
}

}  // namespace
}  // namespace vorne
