// A row of the new-book ranking.
RankRow { component: "WriterRangeNewBookSingleView" }
