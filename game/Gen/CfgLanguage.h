#pragma once
// Translation texts: one row per text id (a string), one column per language.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_LANGUAGE_COLUMNS(F)    \
    F(String, Id, "id", None)      \
    F(String, Zh, "zh", None)      \
    F(String, ZhTw, "zh_tw", None) \
    F(String, En, "en", None)      \
    F(String, Ja, "ja", None)      \
    F(String, Han, "han", None)    \
    F(String, Fa, "fa", None)      \
    F(String, Ew, "ew", None)      \
    F(String, Pty, "pty", None)    \
    F(String, Xby, "xby", None)    \
    F(String, De, "de", None)

namespace cfg {

class CfgLanguage final : public Record<CfgLanguage> {
    CFG_RECORD_BODY(CfgLanguage, CFG_LANGUAGE_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbLanguage, ::cfg::CfgLanguage, Id, "common_tblanguage")
}  // namespace cfg::common
