-- "tables.mdb": the user's databases, one table each. Column 0 "uuid" is the record id,
-- column 1 "id" the record's name; further text fields are the user's. MSysl links a record of
-- one table (own, uid) to records of another table (sat), one column per linked variable.

CREATE TABLE "MSysl" (
    "own" VARCHAR(255),
    "sat" VARCHAR(255),
    "uid" INTEGER,
    "l0" INTEGER,
    "l1" INTEGER,
    "l2" INTEGER,
    "l3" INTEGER,
    "l4" INTEGER,
    "l5" INTEGER,
    "l6" INTEGER,
    "l7" INTEGER,
    "l8" INTEGER,
    "l9" INTEGER,
    "l10" INTEGER,
    "l11" INTEGER,
    "l12" INTEGER,
    "l13" INTEGER,
    "l14" INTEGER,
    "l15" INTEGER,
    "l16" INTEGER,
    "l17" INTEGER,
    "l18" INTEGER,
    "l19" INTEGER,
    "l20" INTEGER
);

CREATE TABLE "Client" (
    "uuid" INTEGER PRIMARY KEY AUTOINCREMENT,
    "id" VARCHAR(255),
    "Address" VARCHAR(255),
    "Phone" VARCHAR(255),
    "Director" VARCHAR(255)
);

INSERT INTO "Client" ("id", "Address", "Phone", "Director") VALUES
    ('ООО "Ромашка"', 'г. Москва, ул. Лесная, д. 5', '+7 495 123-45-67', 'Иванов Иван Иванович'),
    ('Harbour Supplies LLC', '12 Harbour Street, Portland, ME 04101', '+1 207 555-0134', 'Grace Miller');

CREATE TABLE "Bank" (
    "uuid" INTEGER PRIMARY KEY AUTOINCREMENT,
    "id" VARCHAR(255),
    "BIK" VARCHAR(255),
    "Account" VARCHAR(255),
    "City" VARCHAR(255)
);

INSERT INTO "Bank" ("id", "BIK", "Account", "City") VALUES
    ('ПАО "Первый банк"', '044525000', '30101810400000000225', 'Москва');
