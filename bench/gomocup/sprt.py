"""A generalized sequential probability ratio test on wins, draws and losses.

H0: engine A is elo0 stronger than B; H1: it is elo1 stronger (logistic Elo). After each game
the log-likelihood ratio of H1 against H0 is the ratio of the most likely distributions of
win, draw and loss whose mean score is that of H1 and of H0 (empirical likelihood). The test
accepts H1 once the ratio reaches log((1 - beta) / alpha) and H0 once it falls to
log(beta / (1 - alpha)). Each count gets a small prior, so that a run of wins alone gives a
finite ratio.
"""

import math

OUTCOME_SCORES = (0.0, 0.5, 1.0)  # loss, draw, win
PRIOR_COUNT = 1e-3
BISECTION_STEPS = 100
# Scores nearer 0 or 1 than this read as about 1200 Elo.
SCORE_LIMIT = 1e-3


def score_of_elo(elo):
    return 1 / (1 + 10 ** (-elo / 400))


def elo_of_score(score):
    return -400 * math.log10(1 / score - 1)


def _most_likely_distribution(frequencies, mean):
    """The distribution over OUTCOME_SCORES of mean `mean` nearest the observed frequencies in
    likelihood: p_i = f_i / (1 + t (x_i - mean)), t found by bisection."""
    def excess(t):
        return sum(f * (x - mean) / (1 + t * (x - mean)) for f, x in zip(frequencies, OUTCOME_SCORES))
    # 1 + t (x - mean) stays positive for every outcome while t lies strictly between these.
    low, high = -1 / (1 - mean), 1 / mean
    for _ in range(BISECTION_STEPS):
        middle = (low + high) / 2
        if excess(middle) > 0:
            low = middle
        else:
            high = middle
    t = (low + high) / 2
    return [f / (1 + t * (x - mean)) for f, x in zip(frequencies, OUTCOME_SCORES)]


def log_likelihood_ratio(wins, draws, losses, elo0, elo1):
    counts = (losses, draws, wins)
    if sum(counts) == 0:
        return 0.0
    total = sum(counts) + PRIOR_COUNT * len(counts)
    frequencies = [(count + PRIOR_COUNT) / total for count in counts]
    under_h1 = _most_likely_distribution(frequencies, score_of_elo(elo1))
    under_h0 = _most_likely_distribution(frequencies, score_of_elo(elo0))
    return sum(count * math.log(p1 / p0) for count, p1, p0 in zip(counts, under_h1, under_h0) if count)


class Sprt:
    def __init__(self, elo0=0.0, elo1=50.0, alpha=0.05, beta=0.05):
        if not elo0 < elo1:
            raise ValueError("the SPRT needs elo0 below elo1")
        if not (0 < alpha < 0.5 and 0 < beta < 0.5):
            raise ValueError("the SPRT needs alpha and beta between 0 and 0.5")
        self.elo0, self.elo1, self.alpha, self.beta = elo0, elo1, alpha, beta
        self.lower = math.log(beta / (1 - alpha))
        self.upper = math.log((1 - beta) / alpha)

    def llr(self, wins, draws, losses):
        return log_likelihood_ratio(wins, draws, losses, self.elo0, self.elo1)

    def decision(self, wins, draws, losses):
        """'H1' (A is stronger by elo1), 'H0' (by no more than elo0) or None while undecided."""
        llr = self.llr(wins, draws, losses)
        if llr >= self.upper:
            return "H1"
        if llr <= self.lower:
            return "H0"
        return None

    def describe(self):
        return f"elo0 {self.elo0:g}, elo1 {self.elo1:g}, alpha {self.alpha:g}, beta {self.beta:g}"


def elo_estimate(wins, draws, losses):
    """A's Elo difference and the ends of its 95 % interval (held within +-1200), or None while
    the score is 0 or 1."""
    games = wins + draws + losses
    if games == 0:
        return None
    score = (wins + draws / 2) / games
    if not 0 < score < 1:
        return None
    variance = (wins * (1 - score) ** 2 + draws * (0.5 - score) ** 2 + losses * score ** 2) / games
    spread = 1.96 * math.sqrt(variance / games)
    low, high = (min(max(end, SCORE_LIMIT), 1 - SCORE_LIMIT) for end in (score - spread, score + spread))
    return elo_of_score(score), elo_of_score(low), elo_of_score(high)
