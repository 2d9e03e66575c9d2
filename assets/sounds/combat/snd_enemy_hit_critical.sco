; A critical hit on an enemy.
; loudness -18
$CORRIDOR
i "Rattle"   0     0.05  0    820 $SHELL 70 70 0.06 -3  ; carapace splitting
i "Thump"    0     0.2   0    250 52 3.5                ; body
i "Noise"    0.01  0.24  -5   2600 420 0.8 0.04         ; splash
i "Bubbles"  0.03  0.2   -8   320 1300 10               ; ichor
i "Strike"   0     0.35  -11  1760 $BELL                ; the ring of a perfect shot
