// CREATE, DROP and GRANT statements of the Oracle SQL parser.  Physical
// clauses (STORAGE, PCTFREE, USING INDEX ...) are read and dropped: a file
// database has no use for them; the tablespaces are kept for a server.
#include "ora_parser_p.h"

namespace kvora::sql::detail {

void Parser::ParseCreate(Statement& s)
{
    Advance();
    if (AcceptWord("OR")) {
        ExpectWord("REPLACE", 922);
        s.orReplace = true;
    }
    if (AcceptWord("PUBLIC")) {
        s.isPublic = true;
        if (!IsWord("SYNONYM"))
            Fail(901);
    }
    if (AcceptWord("UNIQUE")) {
        s.unique = true;
        if (!IsWord("INDEX"))
            Fail(901);
    }
    if (AcceptWord("TABLE"))
        ParseCreateTable(s);
    else if (AcceptWord("INDEX"))
        ParseCreateIndex(s);
    else if (AcceptWord("SEQUENCE"))
        ParseCreateSequence(s);
    else if (AcceptWord("VIEW"))
        ParseCreateView(s);
    else if (AcceptWord("SYNONYM"))
        ParseCreateSynonym(s);
    else
        Fail(901);
}

void Parser::ParseCreateTable(Statement& s)
{
    s.kind = StmtKind::CreateTable;
    s.target = QualifiedName(903);
    ExpectOp("(", 906);
    do {
        if (IsWord("CONSTRAINT") || IsWord("PRIMARY") || IsWord("UNIQUE") || IsWord("FOREIGN"))
            s.constraints.push_back(ParseTableConstraint());
        else
            ParseColumnDef(s);
    } while (AcceptOp(","));
    ExpectClose();
    s.tablespace = SkipPhysicalClauses();
}

void Parser::ParseColumnDef(Statement& s)
{
    ColumnDef c;
    c.pos = Cur().pos;
    c.name = Name(904);
    c.info.name = c.name;
    ParseDataType(c.info);
    // the constraint of this column that a USING INDEX clause is of
    std::size_t keyed = s.constraints.size();
    for (;;) {
        std::string name;
        if (AcceptWord("CONSTRAINT"))
            name = Name(902);
        if (AcceptWord("NOT")) {
            ExpectWord("NULL", 902);
            c.info.nullable = false;
        } else if (AcceptWord("NULL")) {
            c.info.nullable = true;
        } else if (IsWord("PRIMARY") || IsWord("UNIQUE") || IsWord("REFERENCES")) {
            ConstraintDef k = ParseConstraintBody(true);
            k.name = name;
            k.columns = {c.name};
            if (k.type == 'P')
                c.info.nullable = false;
            keyed = s.constraints.size();
            s.constraints.push_back(std::move(k));
        } else if (!name.empty()) {
            Fail(902);
        } else if (!SkipConstraintState(keyed < s.constraints.size() ? &s.constraints[keyed].indexTablespace
                                                                      : nullptr)) {
            break;
        }
    }
    s.columns.push_back(std::move(c));
}

bool Parser::SkipConstraintState(std::string* indexTablespace)
{
    if (AcceptWord("ENABLE") || AcceptWord("DISABLE") || AcceptWord("VALIDATE") || AcceptWord("NOVALIDATE"))
        return true;
    if (IsWord("USING") && IsWordAt(1, "INDEX")) {
        Advance();
        Advance();
        const std::string tablespace = SkipPhysicalClauses();
        if (indexTablespace && !tablespace.empty())
            *indexTablespace = tablespace;
        return true;
    }
    return false;
}

void Parser::ParseDataType(ColumnInfo& info)
{
    if (Cur().kind != TokKind::Ident)
        Fail(902);
    const std::string type = Cur().text;
    Advance();
    if (type == "VARCHAR2" || type == "VARCHAR" || type == "NVARCHAR2") {
        info.type = ColType::Varchar2;
        ExpectOp("(", 906);
        info.length = static_cast<int>(SignedInteger(910));
        if (!AcceptWord("BYTE"))
            AcceptWord("CHAR");
        ExpectClose();
        if (info.length < 1 || info.length > 4000)
            Fail(910);
    } else if (type == "CHAR" || type == "NCHAR") {
        info.type = ColType::Char;
        info.length = 1;
        if (AcceptOp("(")) {
            info.length = static_cast<int>(SignedInteger(910));
            if (!AcceptWord("BYTE"))
                AcceptWord("CHAR");
            ExpectClose();
        }
        if (info.length < 1 || info.length > 2000)
            Fail(910);
    } else if (type == "NUMBER" || type == "DECIMAL" || type == "NUMERIC") {
        info.type = ColType::Number;
        info.length = 22;
        if (AcceptOp("(")) {
            if (AcceptOp("*"))
                info.precision = 38;
            else
                info.precision = static_cast<int>(SignedInteger(1727));
            info.scale = 0;
            if (AcceptOp(","))
                info.scale = static_cast<int>(SignedInteger(1728));
            ExpectClose();
            if (info.precision < 1 || info.precision > 38)
                Fail(1727);
            if (info.scale < -84 || info.scale > 127)
                Fail(1728);
        } else if (type != "NUMBER") {
            info.precision = 38;
            info.scale = 0;
        }
    } else if (type == "INTEGER" || type == "INT" || type == "SMALLINT") {
        info.type = ColType::Number;
        info.length = 22;
        info.precision = 38;
        info.scale = 0;
    } else if (type == "FLOAT" || type == "REAL") {
        info.type = ColType::Number;
        info.length = 22;
        if (AcceptOp("(")) {
            SignedInteger(1724);
            ExpectClose();
        }
    } else if (type == "DATE") {
        info.type = ColType::Date;
        info.length = 7;
    } else if (type == "LONG") {
        info.type = AcceptWord("RAW") ? ColType::LongRaw : ColType::Long;
        info.length = 0;
    } else if (type == "RAW") {
        info.type = ColType::Raw;
        ExpectOp("(", 906);
        info.length = static_cast<int>(SignedInteger(910));
        ExpectClose();
    } else {
        Fail(902);
    }
}

ConstraintDef Parser::ParseTableConstraint()
{
    std::string name;
    if (AcceptWord("CONSTRAINT"))
        name = Name(902);
    ConstraintDef k = ParseConstraintBody(false);
    k.name = name;
    while (SkipConstraintState(&k.indexTablespace)) {
    }
    return k;
}

ConstraintDef Parser::ParseConstraintBody(bool inlineForm)
{
    ConstraintDef k;
    if (AcceptWord("PRIMARY")) {
        ExpectWord("KEY", 905);
        k.type = 'P';
    } else if (AcceptWord("UNIQUE")) {
        k.type = 'U';
    } else if (!inlineForm && AcceptWord("FOREIGN")) {
        ExpectWord("KEY", 905);
        k.type = 'R';
    } else if (inlineForm && IsWord("REFERENCES")) {
        k.type = 'R';
    } else {
        Fail(902);
    }
    if (!inlineForm)
        k.columns = NameList();
    if (k.type == 'R') {
        ExpectWord("REFERENCES", 905);
        k.refTable = QualifiedName(903);
        if (IsOp("("))
            k.refColumns = NameList();
        if (AcceptWord("ON")) {
            ExpectWord("DELETE", 905);
            if (AcceptWord("CASCADE"))
                k.cascade = true;
            else
                Fail(905);
        }
    }
    return k;
}

std::vector<std::string> Parser::NameList()
{
    std::vector<std::string> names;
    ExpectOp("(", 906);
    do {
        names.push_back(Name(904));
        if (!AcceptWord("ASC"))
            AcceptWord("DESC");
    } while (AcceptOp(","));
    ExpectClose();
    return names;
}

std::string Parser::SkipPhysicalClauses()
{
    std::string tablespace;
    for (;;) {
        if (AcceptWord("TABLESPACE")) {
            tablespace = Name(959);
        } else if (AcceptWord("STORAGE")) {
            SkipBalanced();
        } else if (IsWord("PCTFREE") || IsWord("PCTUSED") || IsWord("INITRANS") || IsWord("MAXTRANS")) {
            Advance();
            SignedInteger(922);
        } else if (AcceptWord("LOGGING") || AcceptWord("NOLOGGING") || AcceptWord("COMPRESS") ||
                   AcceptWord("NOCOMPRESS") || AcceptWord("CACHE") || AcceptWord("NOCACHE") ||
                   AcceptWord("NOPARALLEL") || AcceptWord("MONITORING") || AcceptWord("NOMONITORING")) {
        } else if (IsWord("USING") && IsWordAt(1, "INDEX")) {
            Advance();
            Advance();
        } else if (AcceptWord("ENABLE") || AcceptWord("DISABLE")) {
        } else {
            return tablespace;
        }
    }
}

void Parser::SkipBalanced()
{
    ExpectOp("(", 906);
    int depth = 1;
    while (depth > 0) {
        if (Cur().kind == TokKind::End)
            Fail(907);
        if (IsOp("("))
            ++depth;
        else if (IsOp(")"))
            --depth;
        Advance();
    }
}

void Parser::ParseCreateIndex(Statement& s)
{
    s.kind = StmtKind::CreateIndex;
    s.target = QualifiedName(953);
    ExpectWord("ON", 969);
    s.indexTable = QualifiedName(903);
    s.indexColumns = NameList();
    s.tablespace = SkipPhysicalClauses();
}

void Parser::ParseCreateSequence(Statement& s)
{
    s.kind = StmtKind::CreateSequence;
    s.target = QualifiedName(903);
    for (;;) {
        if (AcceptWord("START")) {
            ExpectWord("WITH", 905);
            s.startWith = SignedInteger(922);
        } else if (AcceptWord("INCREMENT")) {
            ExpectWord("BY", 905);
            s.incrementBy = SignedInteger(922);
            if (s.incrementBy == 0)
                Fail(4002);
        } else if (AcceptWord("MINVALUE")) {
            s.minValue = SignedInteger(922);
        } else if (AcceptWord("MAXVALUE")) {
            s.maxValue = SignedInteger(922);
        } else if (AcceptWord("CACHE")) {
            SignedInteger(922);
        } else if (AcceptWord("CYCLE")) {
            s.cycle = true;
        } else if (AcceptWord("NOCYCLE") || AcceptWord("NOCACHE") || AcceptWord("ORDER") ||
                   AcceptWord("NOORDER") || AcceptWord("NOMINVALUE") || AcceptWord("NOMAXVALUE")) {
        } else {
            break;
        }
    }
}

void Parser::ParseCreateView(Statement& s)
{
    s.kind = StmtKind::CreateView;
    s.target = QualifiedName(903);
    if (IsOp("("))
        s.viewColumns = NameList();
    ExpectWord("AS", 905);
    const std::size_t start = Cur().pos;
    s.query = ParseQuery();
    s.viewText = std::string(m_sql.substr(start, m_tokens[m_idx > 0 ? m_idx - 1 : 0].end - start));
}

void Parser::ParseCreateSynonym(Statement& s)
{
    s.kind = StmtKind::CreateSynonym;
    s.target = QualifiedName(903);
    ExpectWord("FOR", 905);
    s.synonymTarget = QualifiedName(903);
}

void Parser::ParseDrop(Statement& s)
{
    Advance();
    if (AcceptWord("PUBLIC")) {
        s.isPublic = true;
        if (!IsWord("SYNONYM"))
            Fail(950);
    }
    if (AcceptWord("TABLE")) {
        s.kind = StmtKind::DropTable;
    } else if (AcceptWord("SEQUENCE")) {
        s.kind = StmtKind::DropSequence;
    } else if (AcceptWord("VIEW")) {
        s.kind = StmtKind::DropView;
    } else if (AcceptWord("SYNONYM")) {
        s.kind = StmtKind::DropSynonym;
    } else {
        Fail(950);
    }
    s.target = QualifiedName(903);
}

void Parser::ParseGrant(Statement& s)
{
    s.kind = IsWord("REVOKE") ? StmtKind::Revoke : StmtKind::Grant;
    const std::size_t start = Cur().pos;
    Advance();
    do {
        if (Cur().kind != TokKind::Ident)
            Fail(990);
        s.privileges.push_back(Cur().text);
        Advance();
        while (Cur().kind == TokKind::Ident && !IsWord("ON"))
            Advance(); // "ALL PRIVILEGES"
    } while (AcceptOp(","));
    ExpectWord("ON", 969);
    s.target = QualifiedName(903);
    ExpectWord(s.kind == StmtKind::Revoke ? "FROM" : "TO", 905);
    do {
        if (AcceptWord("PUBLIC"))
            s.grantees.emplace_back("PUBLIC");
        else
            s.grantees.push_back(Name(987));
    } while (AcceptOp(","));
    if (s.kind == StmtKind::Grant && AcceptWord("WITH")) {
        s.grantOption = true;
        ExpectWord("GRANT", 905);
        ExpectWord("OPTION", 905);
    }
    s.grantText = std::string(m_sql.substr(start, m_tokens[m_idx > 0 ? m_idx - 1 : 0].end - start));
}

} // namespace kvora::sql::detail
