/*
 * Holds the fixed data that tells a face which slots to fill, with which attachments, and which
 * animation to play. Build assembles the expressions once through small helpers that pair slots
 * with attachments, and Expressions keeps the result for the life of the program. FindExpression
 * and VariantFor hand out pointers and references into that table, while ExpressionSlots and
 * VariantSlots are derived from it on first use. A slot name and its attachment name often differ,
 * because the variants reuse one picture in different slots.
 */
#include "game/characters/face_tables.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace game {

// The numbers are parts of slot names, not row positions: "guowang" is the fifth row but uses 13.
// Eye and mouth numbers agree in each row except "luren2", which has eye 5 and no mouth slot, so
// check for -1 before building a mouth name.
const std::array<FaceRow, 24> FaceTable = {{
    {"baixuegongzhu", 1, 1}, {"gongzhu1", 15, 15}, {"gongzhu2", 16, 16}, {"guifuren", 6, 6},
    {"guowang", 13, 13},     {"guowang2", 20, 20}, {"lieren", 21, 21},   {"lierenqizi", 22, 22},
    {"luren", 4, 4},         {"luren2", 5, -1},    {"luren3", 27, 27},   {"nvpu", 24, 24},
    {"nvpu1", 7, 7},         {"nvpu2", 8, 8},      {"nvpu3", 9, 9},      {"nvwu", 23, 23},
    {"shiwei1", 10, 10},     {"shiwei2", 11, 11},  {"shiwei3", 12, 12},  {"shiweizhang", 25, 25},
    {"siyi", 14, 14},        {"wanghou", 19, 19},  {"wanghou2", 26, 26}, {"wangzi", 35, 35},
}};

namespace {

using Pieces = std::vector<FacePiece>;

// Slots showing the attachment of their own name.
Pieces Same(std::initializer_list<const char*> names) {
    Pieces out;
    for (const char* n : names) out.push_back({n, n});
    return out;
}

// Slot X ← attachment Y.
FacePiece To(const char* slot, const char* attachment) {
    return {slot, attachment};
}

// Slots slot+firstSlot… ← attachments attachment+firstAttachment…, `count` of them in order.
Pieces Run(const char* slot, int firstSlot, const char* attachment, int firstAttachment,
           int count) {
    Pieces out;
    // Both numbers advance together: Run("shangxin", 17, "shangxin", 1, 8) pairs slot "shangxin17"
    // with attachment "shangxin1" and ends with "shangxin24" and "shangxin8".
    for (int i = 0; i < count; ++i)
        out.push_back({slot + std::to_string(firstSlot + i),
                       attachment + std::to_string(firstAttachment + i)});
    return out;
}

// A face of the expression panel named `name`: the default variant shows both eyes and the mouth
// ("<name>yanjing", "<name>zui"); skins 16 and 6 show the eyes as a right ("y") and a left ("z")
// piece and the mouth in slots of their own. `everySkin` pieces show whatever the skin.
Expression PanelFace(std::string_view name, std::string_view animation, std::string_view skin16,
                     std::string_view skin6, std::initializer_list<const char*> everySkin) {
    // For "xiao", the default uses slots "xiaoyanjing" and "xiaozui", while skin 16 puts
    // attachment "xiaoyanjingy-1" into slot "xiaoyanjingy-2" and "xiaozui" into "xiaozui3".
    const std::string n(name);
    // The pieces own their strings, but the name and animations stay views of the caller's text,
    // so pass string literals or other text that outlives the table.
    return {name,
            {{{n + "yanjing", n + "yanjing"}, {n + "zui", n + "zui"}}, animation},
            {{{n + "yanjingy-2", n + "yanjingy-1"},
              {n + "yanjingz-2", n + "yanjingz-1"},
              {n + "zui3", n + "zui"}},
             skin16},
            {{{n + "yanjingy-1", n + "yanjingy-1"},
              {n + "yanjingz-1", n + "yanjingz-1"},
              {n + "zui2", n + "zui"}},
             skin6},
            Same(everySkin),
            true};
}

// Concatenates the lists in the order given and drops no duplicates.
Pieces Join(std::initializer_list<Pieces> parts) {
    Pieces out;
    for (const Pieces& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Fills the table by hand, one entry per expression. Its order carries over into VariantSlots and
// into the slots ExpressionSlots appends. In each entry the variants come as default, skin 16,
// skin 6, followed by the pieces for all skins and the Timed flag.
std::vector<Expression> Build() {
    std::vector<Expression> table;
    // The three variants share one animation and differ only in eye and mouth slots. Slots
    // "jinbixingxing7" to "jinbixingxing12" show attachments 1 to 6 on all skins.
    table.push_back({"jinbi",
                     {{To("jinbiyan2", "jinbiyan"), To("jinbizui2", "jinbizui")}, "JinBi"},
                     {{To("jinbiyany-2", "jinbiyany-1"), To("jinbiyanz-2", "jinbiyanz-1"),
                       To("jinbizui3", "jinbizui")},
                      "JinBi"},
                     {Same({"jinbiyany-1", "jinbiyanz-1", "jinbizui"}), "JinBi"},
                     Run("jinbixingxing", 7, "jinbixingxing", 1, 6),
                     true});
    // One set of eight attachments serves three slot ranges: 1 to 8 for the default, 9 to 16 for
    // skin 6 and 17 to 24 for skin 16. Each variant also has its own animation, so the slots and
    // the animation name must be changed together.
    table.push_back(
        {"shangxin",
         {Join({Run("shangxin", 1, "shangxin", 1, 8), Same({"shangxinzui", "shangxinyanjing"})}),
          "ShangXin"},
         {Join({Run("shangxin", 17, "shangxin", 1, 8),
                {To("shangxinyanjingy-2", "shangxinyanjingy-1"),
                 To("shangxinyanjingz-2", "shangxinyanjingz-1"),
                 To("shangxinzui3", "shangxinzui")}}),
          "ShangXinShiWei"},
         {Join({Run("shangxin", 9, "shangxin", 1, 8),
                Same({"shangxinyanjingy-1", "shangxinyanjingz-1"}),
                {To("shangxinzui2", "shangxinzui")}}),
          "ShangXinLieRen"},
         {},
         true});
    // Skin 16 splits the eyes into two slots but keeps the default's mouth slot, while skin 6
    // shows the same mouth attachment in "muguangdaizhizui2".
    table.push_back({"daizhi",
                     {Same({"muguangdaizhizui", "muguangdaizhiyanqiu"}), "DaiZhi"},
                     {Join({{To("muguangdaizhiyanqiu-2", "muguangdaizhiyanqiu-1"),
                             To("muguangdaizhiyanqiu1-2", "muguangdaizhiyanqiu1-1")},
                            Same({"muguangdaizhizui"})}),
                      "DaiZhi"},
                     {Join({Same({"muguangdaizhiyanqiu-1", "muguangdaizhiyanqiu1-1"}),
                            {To("muguangdaizhizui2", "muguangdaizhizui")}}),
                      "DaiZhi"},
                     Same({"bili1", "bili2", "bili3", "bili4", "bili5"}),
                     true});
    // Attachments "hongyaowan1" to "hongyaowan3" go into slots 1 to 3 by default, 4 to 6 for skin
    // 6 and 7 to 9 for skin 16.
    table.push_back(
        {"hongyaowan1",
         {Same({"hongyaowanyanjing", "hongyaowan1", "hongyaowan2", "hongyaowan3", "hongyaowanzui"}),
          "HongYaoWan1"},
         {Join({Run("hongyaowan", 7, "hongyaowan", 1, 3),
                {To("hongyaowanyanjingy-2", "hongyaowanyanjingy-1"),
                 To("hongyaowanyanjingz-2", "hongyaowanyanjingz-1"),
                 To("hongyaowanzui3", "hongyaowanzui")}}),
          "HongYaoWanShiWei"},
         {Join({Run("hongyaowan", 4, "hongyaowan", 1, 3),
                Same({"hongyaowanyanjingy-1", "hongyaowanyanjingz-1"}),
                {To("hongyaowanzui2", "hongyaowanzui")}}),
          "HongYaoWanLieRen"},
         {},
         true});
    // Slot names do not follow one pattern here: attachment "hongyaowany2-1" sits in the slot of
    // its own name for skin 16, but in slot "hongyaowan2-1" for skin 6. Copy the names exactly
    // instead of deriving them.
    table.push_back({"hongyaowan2",
                     {Join({Run("hongyaowanhan", 1, "hongyaowanhan", 1, 6), Same({"hongyaowan"})}),
                      "HongYaoWan2"},
                     {Join({Run("hongyaowanhan", 13, "hongyaowanhan", 1, 6),
                            Same({"hongyaowany2-1"}),
                            {To("hongyaowanz2-2", "hongyaowanz2-1"),
                             To("hongyaowanzui2-2", "hongyaowanzui2-1")}}),
                      "HongYaoWan2ShiWei"},
                     {Join({Run("hongyaowanhan", 7, "hongyaowanhan", 1, 6),
                            Same({"hongyaowanzui2-1"}),
                            {To("hongyaowan2-1", "hongyaowany2-1")},
                            Same({"hongyaowanz2-1"})}),
                      "HongYaoWan2LieRen"},
                     {},
                     true});
    // The default fills five "biezuihan" slots, 1 to 5, but the other variants fill six: 7 to 12
    // for skin 6 and 13 to 18 for skin 16.
    table.push_back({"biezui",
                     {Join({Same({"biezui"}), Run("biezuihan", 1, "biezuihan", 1, 5),
                            Same({"biezuiyanlei", "biezuiyanjing"})}),
                      "BieZui"},
                     {Join({{To("biezui3", "biezui")},
                            Run("biezuihan", 13, "biezuihan", 1, 6),
                            {To("biezuiyanjingy-2", "biezuiyanjingy-1"),
                             To("biezuiyanjingz-2", "biezuiyanjingz-1"),
                             To("biezuiyanleiy-2", "biezuiyanleiy-1"),
                             To("biezuiyanleiz-2", "biezuiyanleiz-1")}}),
                      "BieZuiShiWei"},
                     {Join({{To("biezui2", "biezui")},
                            Run("biezuihan", 7, "biezuihan", 1, 6),
                            Same({"biezuiyanjingy-1", "biezuiyanjingz-1", "biezuiyanleiy-1",
                                  "biezuiyanleiz-1"})}),
                      "BieZuiLieRen"},
                     {},
                     true});
    // A slot's number does not tell which attachment it takes: "xuanyunyanjing3" shows
    // "xuanyunyanjing1", while "xuanyunyanjing2" shows the unnumbered "xuanyunyanjing". The final
    // false means this expression does not end by itself.
    table.push_back(
        {"xuanyun",
         {Same({"xuanyun", "xuanyunyanjing1", "xuanyunyanjing", "xuanyunzui"}), "XuanYun"},
         {{To("xuanyun3", "xuanyun"), To("xuanyunyanjing4", "xuanyunyanjing"),
           To("xuanyunyanjing5", "xuanyunyanjing1"), To("xuanyunzui3", "xuanyunzui")},
          "XuanYunShiWei"},
         {{To("xuanyunzui2", "xuanyunzui"), To("xuanyunyanjing3", "xuanyunyanjing1"),
           To("xuanyunyanjing2", "xuanyunyanjing"), To("xuanyun2", "xuanyun")},
          "XuanYunLieRen"},
         {},
         false});
    // Skin 16 repeats the default's slots and animation, and only skin 6 differs. Like "xuanyun",
    // this one is not timed.
    table.push_back({"paopao",
                     {Same({"paopao", "paopaozui"}), "Paopao"},
                     {Same({"paopao", "paopaozui"}), "Paopao"},
                     {{To("paopao2", "paopao"), To("paopaozui2", "paopaozui")}, "PaoPaoLieRen"},
                     {},
                     false});
    // The faces of the expression panel's buttons.
    table.push_back(PanelFace("xiao", "Xiao", "XiaoShiWei", "XiaoLieRen", {"xiaolian"}));
    // The last argument lists the slots that are the same for all skins; each shows the attachment
    // of its own name.
    table.push_back(PanelFace(
        "xingxingyan", "XingXingYan", "XingXingYanShiWei", "XingXingYanLieRen",
        {"xingxingyanguang1", "xingxingyanguang2", "xingxingyanguang3", "xingxingyanguang4"}));
    table.push_back(PanelFace("chan", "Chan", "ChanShiWei", "ChanLieRen", {"chankoushui"}));
    table.push_back(PanelFace("jingkong", "JingKong", "JingKongShiWei", "JingKongLieRen",
                              {"jingkongxian", "jingkonghan1", "jingkonghan2"}));
    table.push_back(PanelFace("ku", "Ku", "KuShiWei", "KuLieRen",
                              {"kulei1", "kulei2", "kulei3", "kulei4", "kulei5", "kulei6"}));
    table.push_back(PanelFace("shengqi", "ShengQi", "ShengQiShiWei", "ShengQiLieRen",
                              {"shengqilian", "shengqijin", "shengqiqi1", "shengqiqi2"}));
    table.push_back(PanelFace("nanshou", "NanShou", "NanShouShiWei", "NanShouLieRen",
                              {"nanshoulian", "nanshouhan"}));
    return table;
}

}  // namespace

// Built on the first call and never changed afterwards, so pointers to its entries stay valid
// between calls.
const std::vector<Expression>& Expressions() {
    static const std::vector<Expression> table = Build();
    return table;
}

// A linear, case-sensitive search. The pointer refers to the shared table, so the caller must not
// free it.
const Expression* FindExpression(std::string_view name) {
    for (const Expression& e : Expressions()) {
        if (e.Name == name) return &e;
    }
    return nullptr;
}

// The result is a reference into `expression`, which must therefore outlive its use. A negative or
// unknown skin index also gets the default.
const ExpressionVariant& VariantFor(const Expression& expression, int skinIndex) {
    return skinIndex == 16  ? expression.Skin16
           : skinIndex == 6 ? expression.Skin6
                            : expression.Default;
}

const std::vector<std::string>& ExpressionSlots() {
    static const std::vector<std::string> slots = [] {
        // The hand-written part fixes the order of the first slots. "yanqiu1", "biaoqing1", "zui1"
        // and, further down, "chidongxi" appear in no expression, so they are listed only because
        // they are named here.
        std::vector<std::string> out = {"yanqiu1", "biaoqing1", "zui1"};
        auto add = [&](const Pieces& p) {
            for (const FacePiece& piece : p) out.push_back(piece.Slot);
        };
        add(Run("bili", 1, "bili", 1, 5));
        for (const char* n : {"muguangdaizhizui", "muguangdaizhiyanqiu", "biezui"})
            out.push_back(n);
        add(Run("biezuihan", 1, "biezuihan", 1, 5));
        for (const char* n : {"biezuiyanlei", "biezuiyanjing", "xuanyun", "xuanyunyanjing1",
                              "xuanyunyanjing", "xuanyunzui"})
            out.push_back(n);
        add(Run("shangxin", 1, "shangxin", 1, 8));
        for (const char* n : {"shangxinzui", "shangxinyanjing", "paopao", "paopaozui", "chidongxi",
                              "hongyaowanyanjing"})
            out.push_back(n);
        add(Run("hongyaowan", 1, "hongyaowan", 1, 3));
        out.push_back("hongyaowanzui");
        add(Run("hongyaowanhan", 1, "hongyaowanhan", 1, 6));
        out.push_back("hongyaowan");
        // These slots begin at 7, as in the "jinbi" entry; the attachment half of each pair is
        // ignored, since `add` keeps only the slot.
        add(Run("jinbixingxing", 7, "jinbixingxing", 1, 6));
        out.push_back("jinbiyan2");
        out.push_back("jinbizui2");
        // Then the default-variant and every-skin slots of the expressions the list above lacks.
        for (const Expression& e : Expressions()) {
            for (const Pieces* p : {&e.Default.Pieces, &e.AllSkins}) {
                for (const FacePiece& piece : *p) {
                    // Slots already listed keep their earlier place: "jinbiyan2" is skipped, while
                    // "xiaoyanjing" is appended. As the table stands, only the panel faces add
                    // anything here, and a new expression's default slots would join without
                    // touching the list above.
                    if (std::find(out.begin(), out.end(), piece.Slot) == out.end())
                        out.push_back(piece.Slot);
                }
            }
        }
        return out;
    }();
    return slots;
}

const std::vector<std::string>& VariantSlots() {
    static const std::vector<std::string> slots = [] {
        std::vector<std::string> out;
        for (const Expression& e : Expressions()) {
            // Nothing is filtered, so a slot that a variant shares with the default, such as
            // "paopao", is in both this list and ExpressionSlots.
            for (const Pieces* p : {&e.Skin16.Pieces, &e.Skin6.Pieces}) {
                for (const FacePiece& piece : *p) out.push_back(piece.Slot);
            }
        }
        return out;
    }();
    return slots;
}

}  // namespace game
