"""The pages that teach the game."""

from Art import cards, style
from Art.style import BLUE, BROWN, CRIMSON, INK, ORANGE, RED
from Tools.catalog import picture
from Tools.svg import at, line, rect, text

PAGE = (840, 476)
MARGIN = 16


def words(x, y, sentence, size=24, colour=INK):
    return text(x, y, sentence, size, colour, anchor="start")


def points(y, *sentences, spacing=40, size=24):
    return "".join(at(MARGIN + 14, y + spacing * i, rect(-5, -5, 10, 10, 2, CRIMSON), rotate=45)
                   + words(MARGIN + 32, y + spacing * i, sentence, size) for i, sentence in enumerate(sentences))


def goal():
    ranking = "大王 小王 ♠2 ♥A ♣K ♦Q ♠J ♥10 ♣9 ♦8 ♠7 ♥6 ♣5 ♦4 ♠3"
    return (style.well(MARGIN, 54, 808, 124) + style.portrait(96, 116, 50, "Landlord", ("#fff0a0", "#f08a16"))
            + words(160, 98, "地主", 30, CRIMSON) + words(160, 138, "20 张牌，以一敌二", 21)
            + style.lettering(396, 114, "VS", 54)
            + style.portrait(506, 116, 44, "FarmGirl", ("#fff2c8", "#f0a860"))
            + style.portrait(578, 116, 44, "Farmer", ("#d4f4ff", "#58a8dc"))
            + words(636, 98, "农民", 30, CRIMSON) + words(636, 138, "各 17 张，是队友", 21)
            + points(210, "地主先出完牌，地主胜；任一农民先出完牌，两位农民同胜。",
                     "地主先出，轮流跟牌：同牌型、同张数而且更大，或者不出。",
                     "另外两家都不出时，由最后出牌的人重新任意出牌。")
            + words(MARGIN + 8, 375, "大", 28, CRIMSON) + cards.row(62, 326, ranking, 46) + words(788, 375, "小", 28, BROWN))


def bidding():
    # The choices are named in words: a picture of a button here would invite a tap that does nothing.
    def label(y, name, tone):
        return text(92, y, f"「{name}」", 26, tone.edge)

    steps = (("发牌", cards.row(24, 0, "背 背 背 背 背", 16), "每人 17 张"),
             ("叫地主", label(24, "叫地主", ORANGE) + label(76, "不叫", BLUE), "牌好就叫"),
             ("抢地主", label(24, "抢地主", ORANGE) + label(76, "不抢", BLUE), "每抢一次 ×2"),
             ("拿底牌", cards.row(20, 0, "大王 ♠2 ♥A", 36), "3 张归地主"))
    onward = line("M188 103H203M197 97L203 103L197 109", CRIMSON, 3)
    boxes = (at(MARGIN + 208 * i, 54, style.well(0, 0, 184, 206), text(92, 28, name, 26, CRIMSON), at(0, 58, drawing),
                text(92, 180, remark, 22, INK), onward if i < 3 else "")
             for i, (name, drawing, remark) in enumerate(steps))
    return "".join(boxes) + points(294, "有人叫地主后，别人可以抢，最后抢到的人当地主。",
                                   "如果没有人叫，第一个叫牌的人当地主。",
                                   "底牌会亮给三家看，特殊的底牌还会加倍。",
                                   "地主可以选择明牌，亮出手牌，倍数 ×2。")


def combinations(*kinds):
    """Six cells, each with the name of a combination, its rule and an example."""

    def cell(i, name, rule, example):
        covered = len(example.split()) - 1
        size, step = (cards.SMALL, 20) if covered > 5 else (cards.MEDIUM, 24 if covered == 5 else 29)
        hand = cards.row(390 - size[0] - step * covered, (118 - size[1]) / 2, example, step, size)
        lines = (words(16, 66 + 27 * row, part, 20) for row, part in enumerate(rule.split("|")))
        return at(MARGIN + 408 * (i % 2), 54 + 126 * (i // 2), style.well(0, 0, 400, 118), words(16, 29, name, 27, CRIMSON),
                  *lines, hand)

    return "".join(cell(i, *kind) for i, kind in enumerate(kinds))


def scoring():
    # The names are those of the result's rows, so that the player can follow each figure there.
    multiples = (("抢地主", "每抢一次", "×2"), ("炸弹、火箭", "每出一个", "×2"),
                 ("明牌", "地主亮出手牌", "×2"), ("春天", "农民一张未出", "×2"),
                 ("反春天", "地主只出过一手", "×2"), ("特殊底：大王", "底牌有大王", "×2"),
                 ("特殊底：同花、顺子、豹子", "", "×3"), ("特殊底：同花顺", "", "×5"))
    cells = (at(MARGIN + 408 * (i % 2), 146 + 46 * (i // 2), style.well(0, 0, 400, 40), words(16, 20, name, 22),
                text(324, 20, remark, 19, BROWN, anchor="end"), text(362, 20, factor, 25, CRIMSON))
             for i, (name, remark, factor) in enumerate(multiples))
    # The rule stands out in colour alone: a raised red bar would read as a button.
    return (style.well(MARGIN, 54, 808, 50) + text(420, 79, "农民输赢 = 底分 × 总倍数，地主输赢是农民的两倍", 26, CRIMSON)
            + text(420, 126, "底分在开局时定下，写在牌桌上方（单机为 20）；总倍数是下面各项的乘积", 19, BROWN)
            + "".join(cells)
            + points(348, "任务：用任务牌型打完最后一手，这位赢家的输赢再 ×2，不计入总倍数。",
                     "福星：赢了输赢再 ×2，输了不扣分；大福星人人有份。",
                     "例：底分 20，总倍数 ×1，农民完成任务赢：他 +40，队友 +20，地主 −40。", spacing=34, size=21))


PAGES = (
    ("游戏目标", goal()),
    ("叫地主", bidding()),
    ("基本牌型", combinations(
        ("单张", "任意一张牌|只比点数，不比花色", "♠A"),
        ("对子", "两张点数相同的牌", "♥K ♠K"),
        ("三张", "三张点数相同的牌", "♦8 ♣8 ♥8"),
        ("三带一(二)", "三张带一张或一对|只比三张的大小", "♠9 ♥9 ♣9 ♦4"),
        ("单顺", "五张或更多连牌|不含 2 和王", "♠7 ♥6 ♣5 ♦4 ♠3"),
        ("双顺", "三对或更多连对|不含 2 和王", "♠9 ♥9 ♣8 ♦8 ♠7 ♥7"))),
    ("进阶牌型", combinations(
        ("三顺", "至少两组连续三张|不含 2 和王", "♠6 ♥6 ♣6 ♦5 ♠5 ♥5"),
        ("飞机带翅膀", "三顺每组带一张|三张不含 2 和王", "♠8 ♥8 ♣8 ♦7 ♠7 ♥7 ♣4 ♦3"),
        ("飞机带翅膀", "三顺每组带一对|三张不含 2 和王", "♠8 ♥8 ♣8 ♦7 ♠7 ♥7 ♣4 ♦4 ♠3 ♥3"),
        ("四带二", "带两张或两对|不算炸弹", "♠9 ♥9 ♣9 ♦9 ♠5 ♥3"),
        ("炸弹", "四张点数相同，即四炸|只怕大炸弹和火箭", "♠A ♥A ♣A ♦A"),
        ("火箭", "大王加小王|最大的牌", "大王 小王"))),
    ("计分规则", scoring()),
)


def page(number, title, body):
    clouds = (at(420 + side * (len(title) * 16 + 52), 24, style.cloud("#d9ac5e", 4), scale=0.55, mirror=side < 0)
              for side in (-1, 1))
    # Pages turn only by dragging, so the foot says so in plain words and draws nothing that looks like a button.
    last = len(PAGES) - 1
    way = "向左拖动，翻到下一页" if number == 0 else "向右拖动，翻回上一页" if number == last else "左右拖动翻页"
    foot = text(420, 454, f"第 {number + 1} 页，共 {len(PAGES)} 页　·　{way}", 20, BROWN)
    return text(420, 24, title, 30, RED.edge, letter_spacing=2) + "".join(clouds) + body + foot


picture("Help.Book", (900, 580), style.dialog((900, 580), "游戏帮助"))
for number, (title, body) in enumerate(PAGES):
    picture(f"Help.Page{number}", PAGE, page(number, title, body), described=True)
