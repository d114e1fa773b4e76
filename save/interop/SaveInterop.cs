// Peer for the interoperability test and the benchmark: the save classes as the
// platform's serializer sees them, compiled into an assembly named
// "Assembly-CSharp". Commands: write FILE, read FILE, bench FILE ROUNDS.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Database_v1 {
  [Serializable]
  public class Database {
    public List<User> userTable;
    public List<SaveLevel> saveLevelTable;
    public List<DailyPuzzle> dailyPuzzleTable;
    public List<Hint> hintTable;
    public string lastPlayedDate;
    public string userLanguage;
    public int sound;
    public int music;
    public int notification;
    public int rateus;
    public int premium;
    public int hammer;
    public string lastRewardedWatchedDate;
    public int watchedRewardedCount;
    public int savedLevelSetting;
    public long gameStartDate;
    public int analyticsConsent;
    public int feature1;
    public int feature2;
    public int feature3;
    public int feature4;
    public int feature5;
    public string strFeature1;
    public string strFeature2;
    public string strFeature3;
    public string strFeature4;
    public string strFeature5;
  }

  [Serializable]
  public class User {
    public int id;
    public int coin;
    public int level;
    public int free_search;
    public int free_shuffle;
    public int free_hint;
    public int bucket;
    public int piggybank;
    public string language;
  }

  [Serializable]
  public class SaveLevel {
    public string matrix;
    public string remain_words;
    public int level;
    public string language;
  }

  [Serializable]
  public class DailyPuzzle {
    public int day;
    public int month;
    public string language;
  }

  [Serializable]
  public class Hint {
    public int level;
    public string language;
    public int word_order;
    public int letter_order;
  }
}

public static class SaveInterop {
  static readonly string[] Codes = {
    "tr", "af", "ar", "bg", "cs", "da", "de", "el", "en", "es", "fa", "fi", "fr", "he", "hu", "id", "it", "ja", "ko", "ky",
    "lt", "lv", "mk", "ms", "nl", "no", "pl", "pp", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "th", "uk", "vi", "zh" };

  static Database_v1.Database Sample() {
    var db = new Database_v1.Database();
    db.userTable = new List<Database_v1.User>();
    for (int i = 0; i < Codes.Length; ++i) {
      db.userTable.Add(new Database_v1.User { id = i + 1, coin = 200 + i * 7, level = 1 + i, free_search = 2,
                                              free_shuffle = 2, free_hint = i % 3, bucket = 0, piggybank = 720,
                                              language = Codes[i] });
    }
    string tr = "tr";  // one string object held by many records: written once, then referenced
    db.saveLevelTable = new List<Database_v1.SaveLevel>(16);  // capacity beyond the size: a null tail
    for (int i = 0; i < 3; ++i) {
      db.saveLevelTable.Add(new Database_v1.SaveLevel { matrix = "Ş,İ,0,Ğ," + i, remain_words = "ŞİİR,GÜN",
                                                         level = 10 + i, language = tr });
    }
    db.dailyPuzzleTable = new List<Database_v1.DailyPuzzle>();
    db.dailyPuzzleTable.Add(new Database_v1.DailyPuzzle { day = 3, month = 0, language = tr });
    db.dailyPuzzleTable.Add(new Database_v1.DailyPuzzle { day = 4, month = 3, language = "en" });
    db.hintTable = new List<Database_v1.Hint>();
    db.lastPlayedDate = "2024-03-15";
    db.userLanguage = tr;
    db.sound = 1; db.music = 0; db.notification = 1; db.premium = 1;
    db.lastRewardedWatchedDate = "2024-03-14";
    db.watchedRewardedCount = 3;
    db.gameStartDate = 2403151230L;
    db.analyticsConsent = 1;
    db.feature5 = -7;
    db.strFeature1 = "1x2x3";
    db.strFeature2 = "012403151230";
    db.strFeature3 = "";
    db.strFeature4 = null;
    db.strFeature5 = "emoji \U0001F600 \"q\" \\";
    return db;
  }

  static void Quote(StringBuilder b, string s) {
    if (s == null) { b.Append("null"); return; }
    b.Append('"');
    foreach (char c in s) {
      if (c == '"' || c == '\\') b.Append('\\').Append(c);
      else if (c >= 0x20 && c < 0x7F) b.Append(c);
      else b.Append("\\u").Append(((int)c).ToString("x4"));
    }
    b.Append('"');
  }

  static string Dump(Database_v1.Database db) {
    var b = new StringBuilder();
    b.Append("userTable ").Append(db.userTable.Count).Append('\n');
    foreach (var u in db.userTable) {
      b.Append("  user ").Append(u.id).Append(' ').Append(u.coin).Append(' ').Append(u.level).Append(' ')
       .Append(u.free_search).Append(' ').Append(u.free_shuffle).Append(' ').Append(u.free_hint).Append(' ')
       .Append(u.bucket).Append(' ').Append(u.piggybank).Append(' ');
      Quote(b, u.language);
      b.Append('\n');
    }
    b.Append("saveLevelTable ").Append(db.saveLevelTable.Count).Append('\n');
    foreach (var s in db.saveLevelTable) {
      b.Append("  saveLevel "); Quote(b, s.matrix); b.Append(' '); Quote(b, s.remain_words);
      b.Append(' ').Append(s.level).Append(' '); Quote(b, s.language); b.Append('\n');
    }
    b.Append("dailyPuzzleTable ").Append(db.dailyPuzzleTable.Count).Append('\n');
    foreach (var d in db.dailyPuzzleTable) {
      b.Append("  daily ").Append(d.day).Append(' ').Append(d.month).Append(' '); Quote(b, d.language); b.Append('\n');
    }
    b.Append("hintTable ").Append(db.hintTable.Count).Append('\n');
    foreach (var h in db.hintTable) {
      b.Append("  hint ").Append(h.level).Append(' '); Quote(b, h.language);
      b.Append(' ').Append(h.word_order).Append(' ').Append(h.letter_order).Append('\n');
    }
    b.Append("lastPlayedDate "); Quote(b, db.lastPlayedDate); b.Append('\n');
    b.Append("userLanguage "); Quote(b, db.userLanguage); b.Append('\n');
    b.Append("sound ").Append(db.sound).Append(" music ").Append(db.music).Append(" notification ")
     .Append(db.notification).Append(" rateus ").Append(db.rateus).Append(" premium ").Append(db.premium)
     .Append(" hammer ").Append(db.hammer).Append('\n');
    b.Append("lastRewardedWatchedDate "); Quote(b, db.lastRewardedWatchedDate); b.Append('\n');
    b.Append("watchedRewardedCount ").Append(db.watchedRewardedCount).Append(" savedLevelSetting ")
     .Append(db.savedLevelSetting).Append(" gameStartDate ").Append(db.gameStartDate).Append(" analyticsConsent ")
     .Append(db.analyticsConsent).Append('\n');
    b.Append("features ").Append(db.feature1).Append(' ').Append(db.feature2).Append(' ').Append(db.feature3)
     .Append(' ').Append(db.feature4).Append(' ').Append(db.feature5).Append('\n');
    string[] strs = { db.strFeature1, db.strFeature2, db.strFeature3, db.strFeature4, db.strFeature5 };
    for (int i = 0; i < 5; ++i) {
      b.Append("strFeature").Append(i + 1).Append(' '); Quote(b, strs[i]); b.Append('\n');
    }
    return b.ToString();
  }

  static Database_v1.Database Read(string path) {
    using (var stream = File.OpenRead(path)) return (Database_v1.Database)new BinaryFormatter().Deserialize(stream);
  }

  static void Report(string what, List<double> micros) {
    micros.Sort();
    double median = micros[micros.Count / 2];
    double p99 = micros[Math.Min(micros.Count - 1, (int)(micros.Count * 0.99))];
    Console.WriteLine(what + " median_us " + median.ToString("F2") + " p99_us " + p99.ToString("F2"));
  }

  static int Main(string[] args) {
    var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    stdout.NewLine = "\n";
    Console.SetOut(stdout);
    if (args.Length == 2 && args[0] == "write") {
      var db = Sample();
      using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, db);
      Console.Write(Dump(db));
    } else if (args.Length == 2 && args[0] == "read") {
      Console.Write(Dump(Read(args[1])));
    } else if (args.Length == 3 && args[0] == "bench") {
      var db = Read(args[1]);
      int rounds = int.Parse(args[2]);
      var formatter = new BinaryFormatter();
      var write = new List<double>();
      var read = new List<double>();
      byte[] bytes = null;
      for (int i = 0; i < rounds + 200; ++i) {  // the first 200 rounds warm the JIT
        var sw = Stopwatch.StartNew();
        var ms = new MemoryStream();
        formatter.Serialize(ms, db);
        bytes = ms.ToArray();
        sw.Stop();
        if (i >= 200) write.Add(sw.Elapsed.TotalMilliseconds * 1000.0);
        sw = Stopwatch.StartNew();
        formatter.Deserialize(new MemoryStream(bytes));
        sw.Stop();
        if (i >= 200) read.Add(sw.Elapsed.TotalMilliseconds * 1000.0);
      }
      Report("serialize bytes " + bytes.Length, write);
      Report("deserialize bytes " + bytes.Length, read);
    } else {
      Console.Error.WriteLine("usage: write FILE | read FILE | bench FILE ROUNDS");
      return 2;
    }
    stdout.Flush();
    return 0;
  }
}
